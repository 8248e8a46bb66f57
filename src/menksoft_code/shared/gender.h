#pragma once

// Vowel-harmony class of a word.
enum class Gender { masculine, feminine, neuter };
