# Shared by the project scripts: the Debian packages the project needs and the
# install step that fetches only what is missing.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Qt's translation tools (lupdate, lrelease, their CMake functions) build the
# interface's translations; Qt's own translations let its dialogs speak the
# interface's language.
BUILD_PACKAGES=(cmake g++ make pkg-config qt6-base-dev qt6-svg-dev libgl-dev libharfbuzz-dev libicu-dev libqrencode-dev zlib1g-dev
                qt6-tools-dev qt6-l10n-tools qt6-translations-l10n)
RUNTIME_PACKAGES=(xdg-utils qt6-translations-l10n)
FONT_PACKAGES=(fontconfig fonts-noto-core fonts-noto-cjk fonts-noto-color-emoji fonts-roboto fonts-material-design-icons-iconfont)
# The page tests look at written pages as other programs see them: poppler's
# pdfinfo and pdftoppm, librsvg's rsvg-convert and the Chromium browser.
TEST_PACKAGES=(libgtest-dev libgmock-dev desktop-file-utils appstream poppler-utils librsvg2-bin chromium)
# The end-to-end tests: a virtual X server, X input and clipboard from the
# command line, a session bus, and the X library the tests use themselves;
# the input method test adds IBus with its Mongolian table.
E2E_PACKAGES=(xvfb xdotool xclip dbus-daemon libxcb1-dev ibus ibus-table ibus-table-mongol-bichig)
BENCH_PACKAGES=(libbenchmark-dev)
FUZZ_PACKAGES=(clang-14 libclang-rt-14-dev)
TSAN_PACKAGES=(clang-14 libclang-rt-14-dev)
PACKAGE_PACKAGES=(dpkg-dev file)
# Building resources/fonts/MenksoftHara.otf (scripts/make-menksoft-font) and
# resources/fonts/SarnelMongolianBold.ttf (scripts/make-bold-mongolian-font).
FONT_BUILD_PACKAGES=(python3-fonttools)

# The programs a person uses: the editor and its command-line tools.
PROGRAM_TARGETS=(sarnel sarnel-convert sarnel-render)

# ensure_packages PKG... installs the packages that are not installed yet.
ensure_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$pkg")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi
    echo "Installing: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# SARNEL_JOBS caps the parallel build and test jobs on a shared machine.
build_jobs() { echo "${SARNEL_JOBS:-$(nproc 2>/dev/null || echo 2)}"; }
