#pragma once

namespace sarnel {

// Position of a letter or glyph in a word.
enum class Location { isol, init, medi, fina };

}  // namespace sarnel
