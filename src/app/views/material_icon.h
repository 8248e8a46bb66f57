#pragma once

// The Material icons are drawn by the vertical text library, whose selection
// toolbar shows them too.
#include "vertical_text/editing/text_selection/material_icon.h"
