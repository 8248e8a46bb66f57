#pragma once

namespace sarnel {

// Maps the font family names the program uses ("OyunHaraTig", "OyunAgulaTig",
// "MenksoftHara", the Chinese fallbacks, "Roboto") to installed fonts.
// Call once after the QGuiApplication exists.
void setUpFonts();

}  // namespace sarnel
