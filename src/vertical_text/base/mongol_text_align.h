#pragma once

namespace sarnel {

// Placement of a vertical line's text along the line.
enum class MongolTextAlign { top, bottom, center, justify };

}  // namespace sarnel
