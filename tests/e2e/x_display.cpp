/*
 * Runs an Xvfb server as a child process and talks to it over one xcb connection of its own. The
 * constructor starts the server, reads the display number it prints and connects; if a step fails,
 * m_connection stays null. The public requests check that pointer first and then do nothing, or
 * return an empty image or false. Focus changes and screen pictures work on m_root, the root
 * window of the first screen, which is set together with the connection.
 */
#include "e2e/x_display.h"

#include <QProcessEnvironment>
#include <cstdlib>
#include <cstring>
#include <set>
#include <vector>

namespace sarnel {

namespace {

constexpr int kServerStartMs = 30000;

// The keysym of a character: Latin-1 characters are their own keysym, every
// other one has the Unicode keysym range.
xcb_keysym_t keysymOf(char32_t character) {
    // For example, é (U+00E9) stays 0xE9, while the Mongolian letter U+182E becomes 0x0100182E.
    if ((character >= 0x20 && character < 0x7F) || (character >= 0xA0 && character <= 0xFF)) return character;
    return 0x01000000 | character;
}

// xcb hands out replies allocated with malloc that the caller must free; this does it on every
// return path.
template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

}  // namespace

XDisplay::XDisplay(const QString& logFile) {
    // -displayfd picks a free display number and prints it once the server
    // accepts connections.
    const QString screen = QStringLiteral("%1x%2x24").arg(screenSize.width()).arg(screenSize.height());
    m_server = std::make_unique<ChildProcess>(
        QStringLiteral("Xvfb"),
        QStringList{QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                    screen, QStringLiteral("-nolisten"), QStringLiteral("tcp")},
        QProcessEnvironment::systemEnvironment(), logFile, true);
    // An empty line means that no display number came within the limit; the object then stays not
    // ready. The number 3 gives the name ":3".
    const QByteArray number = m_server->readLine(kServerStartMs);
    if (number.isEmpty()) return;
    m_name = QStringLiteral(":") + QString::fromLatin1(number);
    xcb_connection_t* connection = xcb_connect(m_name.toLatin1().constData(), nullptr);
    // xcb_connect reports failure through an object in an error state, not a null pointer, and
    // that object must be released too.
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return;
    }
    m_connection = connection;
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
}

// The connection closes before its server stops. The server exists here even when connecting
// failed.
XDisplay::~XDisplay() {
    if (m_connection) xcb_disconnect(m_connection);
    m_server->stop();
}

// The 0 asks the server to create the atom if it does not exist yet. Each call waits for a reply
// and needs a live connection.
xcb_atom_t XDisplay::atom(const char* name) const {
    Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(m_connection, xcb_intern_atom(m_connection, 0, uint16_t(strlen(name)), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

void XDisplay::requestClose(xcb_window_t window) {
    if (!m_connection) return;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom("WM_PROTOCOLS");
    event.data.data32[0] = atom("WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask the server delivers the event to the client that created the
    // window.
    xcb_send_event(m_connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    // xcb buffers requests, and nothing here waits for a reply, so without the flush the message
    // could stay unsent.
    xcb_flush(m_connection);
}

void XDisplay::focusDesktop() {
    if (!m_connection) return;
    xcb_set_input_focus(m_connection, XCB_INPUT_FOCUS_POINTER_ROOT, m_root, XCB_CURRENT_TIME);
    xcb_flush(m_connection);
}

QImage XDisplay::grab() const {
    if (!m_connection) return {};
    const int width = screenSize.width();
    const int height = screenSize.height();
    Reply<xcb_get_image_reply_t> reply(
        xcb_get_image_reply(m_connection,
                            xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, 0, 0, uint16_t(width),
                                          uint16_t(height), ~0u),
                            nullptr),
        &std::free);
    // A 24-bit screen comes as 32 bits a pixel, blue first: Qt's RGB32.
    if (!reply || xcb_get_image_data_length(reply.get()) < width * height * 4) return {};
    // The QImage only wraps the reply's memory, which is freed on return; copy() gives the caller
    // pixels of its own.
    return QImage(xcb_get_image_data(reply.get()), width, height, width * 4, QImage::Format_RGB32).copy();
}

// Reads the whole keymap once, notes the keysyms it has and the keycodes without any, then binds
// each missing character to such a keycode. When it returns false, characters bound before the
// failure keep their keys.
bool XDisplay::addKeysFor(const QString& text) {
    if (!m_connection) return false;
    const xcb_setup_t* setup = xcb_get_setup(m_connection);
    const int first = setup->min_keycode;
    const int count = setup->max_keycode - first + 1;
    Reply<xcb_get_keyboard_mapping_reply_t> mapping(
        xcb_get_keyboard_mapping_reply(m_connection, xcb_get_keyboard_mapping(m_connection, setup->min_keycode, uint8_t(count)),
                                       nullptr),
        &std::free);
    if (!mapping) return false;
    const int perKey = mapping->keysyms_per_keycode;
    const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(mapping.get());
    std::set<xcb_keysym_t> present;
    std::vector<xcb_keycode_t> spare;
    for (int key = 0; key < count; ++key) {
        bool empty = true;
        for (int level = 0; level < perKey; ++level) {
            // The reply is one flat table with perKey entries for each keycode, starting at the
            // lowest keycode.
            const xcb_keysym_t keysym = keysyms[key * perKey + level];
            if (keysym == 0) continue;
            empty = false;
            present.insert(keysym);
        }
        if (empty) spare.push_back(xcb_keycode_t(first + key));
    }
    for (const char32_t character : text.toStdU32String()) {
        if (character < 0x20) continue;  // line breaks and tabs are keys of their own
        const xcb_keysym_t keysym = keysymOf(character);
        // Newly bound keysyms join this set, so a repeated character uses up only one key.
        if (present.count(keysym)) continue;
        if (spare.empty()) return false;
        std::vector<xcb_keysym_t> row(perKey, 0);
        row[0] = keysym;
        if (perKey > 1) row[1] = keysym;  // the same with Shift
        const xcb_void_cookie_t cookie =
            xcb_change_keyboard_mapping_checked(m_connection, 1, spare.back(), uint8_t(perKey), row.data());
        // The check waits for the server's answer, so the new mapping is in place before the next
        // character is handled.
        if (xcb_generic_error_t* error = xcb_request_check(m_connection, cookie)) {
            std::free(error);
            return false;
        }
        spare.pop_back();
        present.insert(keysym);
    }
    return true;
}

}  // namespace sarnel
