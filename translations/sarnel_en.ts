<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version 1.0.0</source>
        <translation>Version 1.0.0</translation>
    </message>
    <message>
        <source>这是一款专为传统蒙古语设计的编辑器，支持 Unicode 与蒙科立编码转换，旨在为蒙古语言文化的传承提供便捷的数字化工具。</source>
        <translation>An editor made for traditional Mongolian. It converts between Unicode and the Menksoft code, and aims to be a handy digital tool for passing on the Mongolian language and culture.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ChangedFileDialog</name>
    <message>
        <source>文件已在磁盘上被其他程序修改</source>
        <translation>File Changed on Disk</translation>
    </message>
    <message>
        <source>自从读取以来，“%1”已被其他程序修改。保存将替换那些修改。</source>
        <translation>Another program changed “%1” after it was read. Saving replaces those changes.</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>仍然保存</source>
        <translation>Save Anyway</translation>
    </message>
</context>
<context>
    <name>CommandTable</name>
    <message>
        <source>新建</source>
        <translation>New</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open…</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save As…</translation>
    </message>
    <message>
        <source>分享</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>分享文件</source>
        <translation>Share File</translation>
    </message>
    <message>
        <source>导出图片…</source>
        <translation>Export as Image…</translation>
    </message>
    <message>
        <source>以其他编码重新打开</source>
        <translation>Reopen with Encoding</translation>
    </message>
    <message>
        <source>清除最近文件</source>
        <translation>Clear Recent Files</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>蒙科立 → 标准Unicode</source>
        <translation>Menksoft → Standard Unicode</translation>
    </message>
    <message>
        <source>蒙科立→标准</source>
        <translation>Menksoft → Unicode</translation>
    </message>
    <message>
        <source>标准Unicode → 蒙科立</source>
        <translation>Standard Unicode → Menksoft</translation>
    </message>
    <message>
        <source>标准→蒙科立</source>
        <translation>Unicode → Menksoft</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>默认大小</source>
        <translation>Normal Size</translation>
    </message>
    <message>
        <source>切换字体</source>
        <translation>Change Font…</translation>
    </message>
    <message>
        <source>深色模式</source>
        <translation>Dark Mode</translation>
    </message>
    <message>
        <source>浅色模式</source>
        <translation>Light Mode</translation>
    </message>
    <message>
        <source>阅读模式</source>
        <translation>Reading Mode</translation>
    </message>
    <message>
        <source>编辑模式</source>
        <translation>Editing Mode</translation>
    </message>
    <message>
        <source>感谢作者</source>
        <translation>Thank the Author</translation>
    </message>
    <message>
        <source>蒙科立输入法官网</source>
        <translation>Menksoft Input Method Website</translation>
    </message>
    <message>
        <source>奥云输入法官网</source>
        <translation>Oyun Input Method Website</translation>
    </message>
    <message>
        <source>其他工具</source>
        <translation>More Tools</translation>
    </message>
    <message>
        <source>关于 Sarnel</source>
        <translation>About Sarnel</translation>
    </message>
    <message>
        <source>关于编辑器</source>
        <translation>About the Editor</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Interface Language</translation>
    </message>
    <message>
        <source>打印预览…</source>
        <translation>Print Preview…</translation>
    </message>
    <message>
        <source>打印…</source>
        <translation>Print…</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>未命名文档</source>
        <translation>Untitled Document</translation>
    </message>
</context>
<context>
    <name>DonationDialog</name>
    <message>
        <source>未设置收款码</source>
        <translation>No payment code set</translation>
    </message>
    <message>
        <source>这款蒙古文编辑器完全免费提供给大家使用。</source>
        <translation>This Mongolian editor is free for everyone to use.</translation>
    </message>
    <message>
        <source>每一行代码都倾注了对蒙古文化的热爱和传承的使命感。</source>
        <translation>Every line of its code is written with love for Mongolian culture and the wish to pass it on.</translation>
    </message>
    <message>
        <source>如果这个工具对您有帮助，</source>
        <translation>If this tool helps you,</translation>
    </message>
    <message>
        <source>您的认可就是我最大的动力 ❤️</source>
        <translation>your appreciation is what keeps me going ❤️</translation>
    </message>
    <message>
        <source>感谢作者</source>
        <translation>Thank the Author</translation>
    </message>
    <message>
        <source>支付宝</source>
        <translation>Alipay</translation>
    </message>
    <message>
        <source>扫一扫，向作者表达谢意</source>
        <translation>Scan to thank the author</translation>
    </message>
    <message>
        <source>金额随意，心意无价 🙏</source>
        <translation>Any amount is welcome — it is the thought that counts 🙏</translation>
    </message>
    <message>
        <source>感谢每一位支持蒙古文化传承的朋友</source>
        <translation>Thanks to everyone who helps pass on Mongolian culture</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>ExportPagesDialog</name>
    <message>
        <source>%1 (%2 × %3 毫米)</source>
        <translation>%1 (%2 × %3 mm)</translation>
    </message>
    <message>
        <source>导出图片</source>
        <translation>Export as Image</translation>
    </message>
    <message>
        <source> 毫米</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>纸张(&amp;P)</source>
        <translation>&amp;Paper:</translation>
    </message>
    <message>
        <source>页边距(&amp;M)</source>
        <translation>&amp;Margins:</translation>
    </message>
    <message>
        <source>PNG 分辨率(&amp;R)</source>
        <translation>PNG &amp;resolution:</translation>
    </message>
    <message>
        <source>竖排文字从左边距起排满每一页，页码在页脚。</source>
        <translation>The vertical lines fill each page from the left margin; the page number is at the foot.</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>导出…</source>
        <translation>Export…</translation>
    </message>
</context>
<context>
    <name>FileService</name>
    <message>
        <source>导出图片</source>
        <translation>Export as Image</translation>
    </message>
    <message>
        <source>文本文件 (*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
    <message>
        <source>所有文件 (*)</source>
        <translation>All files (*)</translation>
    </message>
</context>
<context>
    <name>FontPickerSheet</name>
    <message>
        <source>选择字体</source>
        <translation>Choose a Font</translation>
    </message>
</context>
<context>
    <name>PageExport</name>
    <message>
        <source>页面过大，无法生成 PNG 图片</source>
        <translation>The page is too large for a PNG image</translation>
    </message>
    <message>
        <source>页边距太宽，纸上没有写字的地方</source>
        <translation>The margins are too wide: the paper has no room left for text</translation>
    </message>
    <message>
        <source>无法在所选的打印机上绘制页面</source>
        <translation>Could not draw the pages on the chosen printer</translation>
    </message>
</context>
<context>
    <name>PageProgressDialog</name>
    <message>
        <source>正在排版…</source>
        <translation>Laying out the pages…</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>正在取消…</source>
        <translation>Cancelling…</translation>
    </message>
</context>
<context>
    <name>QtPrintService</name>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>打印预览</source>
        <translation>Print Preview</translation>
    </message>
</context>
<context>
    <name>RecoveryDialog</name>
    <message>
        <source>发现未保存的文本</source>
        <translation>Unsaved Text Found</translation>
    </message>
    <message>
        <source>Sarnel 上次没有正常退出，“%1”中有未保存的文本（最后记录于 %2）。</source>
        <translation>Sarnel did not close properly last time. “%1” has unsaved text (last recorded %2).</translation>
    </message>
    <message>
        <source>丢弃</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>恢复未保存的文本</source>
        <translation>Recover Unsaved Text</translation>
    </message>
    <message>
        <source>无法恢复未保存的文本</source>
        <translation>Cannot Recover the Unsaved Text</translation>
    </message>
    <message>
        <source>Sarnel 上次没有正常退出，留下了未保存的文本（最后记录于 %1），但恢复文件无法读取：%2。文件保留在“%3”，下次启动时会再试。</source>
        <translation>Sarnel did not close properly last time and left unsaved text (last recorded %1), but the recovery file cannot be read: %2. The file is kept at “%3”; Sarnel will try again at the next start.</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>保留</source>
        <translation>Keep</translation>
    </message>
</context>
<context>
    <name>ReplacementsDialog</name>
    <message>
        <source>保存替换字符？</source>
        <translation>Save Replacement Characters?</translation>
    </message>
    <message>
        <source>打开此文件时，有些字节无法解码，已显示为替换字符 �。保存会把替换字符写入文件，这些字节原来的内容将会丢失。</source>
        <translation>Some bytes of this file could not be decoded when it was opened and are shown as the replacement character �. Saving writes the replacement characters into the file, and what those bytes held is lost.</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>仍然保存</source>
        <translation>Save Anyway</translation>
    </message>
</context>
<context>
    <name>SaveFailure</name>
    <message>
        <source>磁盘空间不足</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>已用完磁盘配额</source>
        <translation>the disk quota is used up</translation>
    </message>
    <message>
        <source>没有写入权限</source>
        <translation>no permission to write there</translation>
    </message>
    <message>
        <source>该位置只能读取，不能写入</source>
        <translation>the place can be read but not written</translation>
    </message>
    <message>
        <source>文件所在的文件夹已不存在</source>
        <translation>the file’s folder no longer exists</translation>
    </message>
    <message>
        <source>这个名称已被一个文件夹占用</source>
        <translation>a folder already has this name</translation>
    </message>
    <message>
        <source>文件超出了允许的大小</source>
        <translation>the file is larger than allowed</translation>
    </message>
    <message>
        <source>文件名太长</source>
        <translation>the file name is too long</translation>
    </message>
    <message>
        <source>读写磁盘时出错</source>
        <translation>the disk could not be read or written</translation>
    </message>
    <message>
        <source>这个名称不是普通文件</source>
        <translation>this name is not a regular file</translation>
    </message>
    <message>
        <source>无法写入“%1”：</source>
        <translation>cannot write “%1”: </translation>
    </message>
    <message>
        <source>(保存失败)：%1%2。文本仍在编辑器中，尚未保存。</source>
        <translation>(could not save): %1%2. The text is still in the editor and has not been saved.</translation>
    </message>
    <message>
        <source>文件原有的内容保存在“%1”。</source>
        <translation> The file’s previous content is kept in “%1”.</translation>
    </message>
</context>
<context>
    <name>TextContextMenu</name>
    <message>
        <source>剪切</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Select All</translation>
    </message>
</context>
<context>
    <name>UnsavedDialog</name>
    <message>
        <source>文档未保存</source>
        <translation>Document Not Saved</translation>
    </message>
    <message>
        <source>当前文档有未保存的修改，是否保存？</source>
        <translation>The document has unsaved changes. Save them?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Don&apos;t Save</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>sarnel::AppCommands</name>
    <message>
        <source>导出图片</source>
        <translation>Export as Image</translation>
    </message>
    <message>
        <source>正在导出第 %1 页，共 %2 页</source>
        <translation>Exporting page %1 of %2</translation>
    </message>
    <message>
        <source>已取消导出图片，没有写入任何文件</source>
        <translation>Export cancelled; no file was written</translation>
    </message>
    <message>
        <source>已导出图片：%1</source>
        <translation>Image exported: %1</translation>
    </message>
    <message>
        <source>导出图片失败：%1</source>
        <translation>Could not export the image: %1</translation>
    </message>
    <message>
        <source>已附到新邮件：%1</source>
        <translation>Attached to a new email: %1</translation>
    </message>
    <message>
        <source>没有邮件程序接收文件，已在文件管理器中显示：%1</source>
        <translation>No email program took the file, so it is shown in the file manager: %1</translation>
    </message>
    <message>
        <source>无法分享：没有程序能接收文件，副本在 %1</source>
        <translation>Could not share: no program took the file. The copy is at %1</translation>
    </message>
    <message>
        <source>无法分享：无法写入临时副本</source>
        <translation>Could not share: the temporary copy could not be written</translation>
    </message>
    <message>
        <source>文档为空，没有可分享的内容</source>
        <translation>The document is empty; there is nothing to share</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>正在打印第 %1 页，共 %2 页</source>
        <translation>Printing page %1 of %2</translation>
    </message>
    <message>
        <source>已取消打印</source>
        <translation>Printing cancelled</translation>
    </message>
    <message>
        <source>已取消打印，没有写入任何文件</source>
        <translation>Printing cancelled; no file was written</translation>
    </message>
    <message>
        <source>已打印：%1</source>
        <translation>Printed: %1</translation>
    </message>
    <message>
        <source>打印失败：%1</source>
        <translation>Could not print: %1</translation>
    </message>
</context>
<context>
    <name>sarnel::DesktopMenuBar</name>
    <message>
        <source>文件(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>编辑(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>视图(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>切换主题</source>
        <translation>Switch Theme</translation>
    </message>
    <message>
        <source>── 标准编码字体 ──</source>
        <translation>── Unicode Fonts ──</translation>
    </message>
    <message>
        <source>── 蒙科立编码字体 ──</source>
        <translation>── Menksoft Fonts ──</translation>
    </message>
</context>
<context>
    <name>sarnel::EditorProvider</name>
    <message>
        <source>无法打开文件：%1</source>
        <translation>Could not open the file: %1</translation>
    </message>
    <message>
        <source>无法解码的字节已替换为 U+FFFD</source>
        <translation>Bytes that could not be decoded were replaced with U+FFFD</translation>
    </message>
    <message>
        <source>文件原为 %1 编码，现已保存为 UTF-8</source>
        <translation>The file was in %1; it is now saved as UTF-8</translation>
    </message>
    <message>
        <source>无法重新载入文件：文件已不存在</source>
        <translation>Could not reload the file: it no longer exists</translation>
    </message>
    <message>
        <source>无法重新载入文件：%1</source>
        <translation>Could not reload the file: %1</translation>
    </message>
    <message>
        <source>已重新载入：文件被其他程序修改过</source>
        <translation>Reloaded: another program changed the file</translation>
    </message>
    <message>
        <source>已恢复未保存的文本</source>
        <translation>Unsaved text recovered</translation>
    </message>
    <message>
        <source>已恢复未保存的文本，但恢复文件的末尾已损坏：最后的修改可能缺失</source>
        <translation>Unsaved text recovered, but the end of the recovery file was damaged: the last changes may be missing</translation>
    </message>
</context>
<context>
    <name>sarnel::HomeScreen</name>
    <message>
        <source>文件已在磁盘上被其他程序修改</source>
        <translation>Another program changed the file on disk</translation>
    </message>
    <message>
        <source>重新载入</source>
        <translation>Reload</translation>
    </message>
    <message>
        <source>保留我的版本</source>
        <translation>Keep My Version</translation>
    </message>
    <message>
        <source>“%1”已在磁盘上被删除或移走。文本仍在编辑器中，保存即可重新写入。</source>
        <translation>“%1” was deleted or moved on disk. The text is still in the editor; save to write it again.</translation>
    </message>
</context>
<context>
    <name>sarnel::MessageBar</name>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>sarnel::MobileToolbar</name>
    <message>
        <source>菜单</source>
        <translation>Menu</translation>
    </message>
</context>
<context>
    <name>sarnel::SarnelApp</name>
    <message>
        <source>无法写入恢复文件（%1）：程序意外退出时，未保存的文本可能丢失</source>
        <translation>Could not write the recovery file (%1): if the program ends unexpectedly, unsaved text may be lost</translation>
    </message>
    <message>
        <source>文件已损坏</source>
        <translation>the file is damaged</translation>
    </message>
</context>
<context>
    <name>sarnel::SearchPanel</name>
    <message>
        <source>替换</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>Replace All</translation>
    </message>
    <message>
        <source>上一个</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>下一个</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>收起</source>
        <translation>Hide Replace</translation>
    </message>
    <message numerus="yes">
        <source>已替换 %n 处</source>
        <translation>
            <numerusform>Replaced %n occurrence</numerusform>
            <numerusform>Replaced %n occurrences</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>sarnel::SearchProvider</name>
    <message>
        <source>无结果</source>
        <translation>No results</translation>
    </message>
</context>
<context>
    <name>sarnel::StatusBar</name>
    <message>
        <source>已修改</source>
        <translation>Modified</translation>
    </message>
    <message>
        <source>以其他编码重新打开</source>
        <translation>Reopen with Encoding</translation>
    </message>
    <message>
        <source>正在排版 %1%</source>
        <translation>Laying out %1%</translation>
    </message>
    <message>
        <source>蒙科立编码</source>
        <translation>Menksoft code</translation>
    </message>
    <message>
        <source>标准编码</source>
        <translation>Unicode</translation>
    </message>
    <message>
        <source>字符: %1</source>
        <translation>Characters: %1</translation>
    </message>
    <message>
        <source>词数: %1</source>
        <translation>Words: %1</translation>
    </message>
    <message>
        <source>行: %1</source>
        <translation>Lines: %1</translation>
    </message>
    <message>
        <source>第 %1 行，第 %2 列</source>
        <translation>Ln %1, Col %2</translation>
    </message>
</context>
</TS>
