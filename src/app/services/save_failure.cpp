#include "app/services/save_failure.h"

#include <cerrno>
#include <cstring>
#include <initializer_list>

#include "text_io/file_error.h"

namespace {

// The system errors a save meets, with what they mean to the person.
struct Known {
    int code;
    const char16_t* words;
};
constexpr Known kKnown[] = {
    {ENOSPC, u"磁盘空间不足"},
    {EDQUOT, u"已用完磁盘配额"},
    {EACCES, u"没有写入权限"},
    {EPERM, u"没有写入权限"},
    {EROFS, u"该位置只能读取，不能写入"},
    {ENOENT, u"文件所在的文件夹已不存在"},
    {ENOTDIR, u"文件所在的文件夹已不存在"},
    {EISDIR, u"这个名称已被一个文件夹占用"},
    {EFBIG, u"文件超出了允许的大小"},
    {ENAMETOOLONG, u"文件名太长"},
    {EIO, u"读写磁盘时出错"},
};

// SafeFile tells its failure in the system's words only; the number is
// found back from them, as the same process wrote them with strerror.
int codeOfReason(const QString& reason) {
    for (const Known& known : kKnown) {
        if (reason == QString::fromLocal8Bit(std::strerror(known.code))) return known.code;
    }
    return 0;
}

}  // namespace

SaveFailure SaveFailure::of(const std::optional<QString>& path, const FileError& error) {
    const QString reason = QString::fromUtf8(error.what());
    return {path, reason, error.code() != 0 ? error.code() : codeOfReason(reason)};
}

QString SaveFailure::reasonInWords() const {
    for (const Known& known : kKnown) {
        if (known.code == code) return QString::fromUtf16(known.words);
    }
    if (reason == QLatin1String("Not a regular file")) return QStringLiteral("这个名称不是普通文件");
    return reason;
}

QString SaveFailure::message() const {
    const QString what = path ? QStringLiteral("无法写入“%1”：").arg(*path) : QString();
    return QStringLiteral(
               u"\u182C\u1820\u1833\u1820\u182D\u1820\u182F\u1820\u182C\u1824 "
               u"\u182A\u1826\u1832\u1826\u182D\u1821\u1833\u1826\u1822 (保存失败)：%1%2。文本仍在编辑器中，尚未保存。")
        .arg(what, reasonInWords());
}
