/*
 * Turns a FileError from a save into the message the person reads. of() gathers path, reason,
 * error number and kept copy; message() builds the sentence around reasonInWords(), which looks
 * the number up in a table of known errors.
 */
#include "app/services/save_failure.h"

#include <cerrno>
#include <initializer_list>

#include "text_io/file_error.h"

namespace sarnel {

namespace {

// The system errors a save meets, with what they mean to the person (marked
// for translation).
struct Known {
    int code;
    const char* words;
};
// The macro only marks the words; tr() translates them at lookup, so the context here must stay
// the one tr() uses.
constexpr Known kKnown[] = {
    {ENOSPC, QT_TRANSLATE_NOOP("SaveFailure", "磁盘空间不足")},
    {EDQUOT, QT_TRANSLATE_NOOP("SaveFailure", "已用完磁盘配额")},
    {EACCES, QT_TRANSLATE_NOOP("SaveFailure", "没有写入权限")},
    {EPERM, QT_TRANSLATE_NOOP("SaveFailure", "没有写入权限")},
    {EROFS, QT_TRANSLATE_NOOP("SaveFailure", "该位置只能读取，不能写入")},
    {ENOENT, QT_TRANSLATE_NOOP("SaveFailure", "文件所在的文件夹已不存在")},
    {ENOTDIR, QT_TRANSLATE_NOOP("SaveFailure", "文件所在的文件夹已不存在")},
    {EISDIR, QT_TRANSLATE_NOOP("SaveFailure", "这个名称已被一个文件夹占用")},
    {EFBIG, QT_TRANSLATE_NOOP("SaveFailure", "文件超出了允许的大小")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("SaveFailure", "文件名太长")},
    {EIO, QT_TRANSLATE_NOOP("SaveFailure", "读写磁盘时出错")},
};

// FileError gives an empty string for a detail it lacks; as nullopt, message() leaves that part
// out.
std::optional<QString> unlessEmpty(const QString& text) {
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

}  // namespace

SaveFailure SaveFailure::of(const std::optional<QString>& path, const FileError& error) {
    return {path ? path : unlessEmpty(error.path()), QString::fromUtf8(error.what()), error.code(),
            unlessEmpty(error.keptCopy())};
}

QString SaveFailure::reasonInWords() const {
    for (const Known& known : kKnown) {
        if (known.code == code) return tr(known.words);
    }
    // Recognised by its exact English words, which must stay the same where the error is raised.
    // Other unknown errors show the system's own words.
    if (reason == QLatin1String("Not a regular file")) return tr("这个名称不是普通文件");
    return reason;
}

QString SaveFailure::message() const {
    const QString what = path ? tr("无法写入“%1”：").arg(*path) : QString();
    // "Saving failed" in the traditional script, then the rest in the interface's language.
    const QString message = QStringLiteral(u"\u182C\u1820\u1833\u1820\u182D\u1820\u182F\u1820\u182C\u1824 "
                                           u"\u182A\u1826\u1832\u1826\u182D\u1821\u1833\u1826\u1822 ") +
                            tr("(保存失败)：%1%2。文本仍在编辑器中，尚未保存。").arg(what, reasonInWords());
    return keptCopy ? message + tr("文件原有的内容保存在“%1”。").arg(*keptCopy) : message;
}

}  // namespace sarnel
