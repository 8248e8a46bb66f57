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
    <name>AppCommands</name>
    <message>
        <source>保存失败，请检查写入权限</source>
        <translation>Could not save. Check the write permissions.</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Could not save</translation>
    </message>
    <message>
        <source>另存为失败</source>
        <translation>Could not save under the new name</translation>
    </message>
    <message>
        <source>已导出图片：%1</source>
        <translation>Image exported: %1</translation>
    </message>
    <message>
        <source>导出图片失败：%1</source>
        <translation>Could not export the image: %1</translation>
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
</context>
<context>
    <name>DesktopMenuBar</name>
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
    <name>EditorProvider</name>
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
</context>
<context>
    <name>FileService</name>
    <message>
        <source>导出图片</source>
        <translation>Export as Image</translation>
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
    <name>MobileToolbar</name>
    <message>
        <source>菜单</source>
        <translation>Menu</translation>
    </message>
</context>
<context>
    <name>PageExport</name>
    <message>
        <source>页面过大，无法生成 PNG 图片</source>
        <translation>The page is too large for a PNG image</translation>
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
    <name>SearchPanel</name>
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
    <name>SearchProvider</name>
    <message>
        <source>无结果</source>
        <translation>No results</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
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
</TS>
