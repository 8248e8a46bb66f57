<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mn" sourcelanguage="zh_CN">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version 1.0.0</source>
        <translation>Хувилбар 1.0.0</translation>
    </message>
    <message>
        <source>这是一款专为传统蒙古语设计的编辑器，支持 Unicode 与蒙科立编码转换，旨在为蒙古语言文化的传承提供便捷的数字化工具。</source>
        <translation>Уламжлалт монгол бичигт зориулсан засварлагч. Юникод болон Menksoft кодын хооронд хөрвүүлнэ. Монгол хэл, соёлыг өвлүүлэн үлдээхэд дөхөм дижитал хэрэгсэл болохыг зорьсон.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>За</translation>
    </message>
</context>
<context>
    <name>AppCommands</name>
    <message>
        <source>保存失败，请检查写入权限</source>
        <translation>Хадгалж чадсангүй. Бичих эрхээ шалгана уу.</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Хадгалж чадсангүй</translation>
    </message>
    <message>
        <source>另存为失败</source>
        <translation>Өөрөөр хадгалж чадсангүй</translation>
    </message>
    <message>
        <source>已导出图片：%1</source>
        <translation>Зураг экспортлогдлоо: %1</translation>
    </message>
    <message>
        <source>导出图片失败：%1</source>
        <translation>Зураг экспортлож чадсангүй: %1</translation>
    </message>
</context>
<context>
    <name>CommandTable</name>
    <message>
        <source>新建</source>
        <translation>Шинэ</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Нээх…</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Хадгалах</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Өөрөөр хадгалах…</translation>
    </message>
    <message>
        <source>分享</source>
        <translation>Хуваалцах</translation>
    </message>
    <message>
        <source>分享文件</source>
        <translation>Файл хуваалцах</translation>
    </message>
    <message>
        <source>导出图片…</source>
        <translation>Зураг болгон экспортлох…</translation>
    </message>
    <message>
        <source>以其他编码重新打开</source>
        <translation>Өөр кодчилолоор дахин нээх</translation>
    </message>
    <message>
        <source>清除最近文件</source>
        <translation>Сүүлийн файлуудыг арилгах</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Хаах</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Гарах</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Буцаах</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Дахин хийх</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>Хайчлах</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Хуулах</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Буулгах</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Устгах</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Бүгдийг сонгох</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>Хайх</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Солих</translation>
    </message>
    <message>
        <source>蒙科立 → 标准Unicode</source>
        <translation>Menksoft → Стандарт Юникод</translation>
    </message>
    <message>
        <source>蒙科立→标准</source>
        <translation>Menksoft → Юникод</translation>
    </message>
    <message>
        <source>标准Unicode → 蒙科立</source>
        <translation>Стандарт Юникод → Menksoft</translation>
    </message>
    <message>
        <source>标准→蒙科立</source>
        <translation>Юникод → Menksoft</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Томруулах</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Жижигрүүлэх</translation>
    </message>
    <message>
        <source>默认大小</source>
        <translation>Хэвийн хэмжээ</translation>
    </message>
    <message>
        <source>切换字体</source>
        <translation>Фонт солих…</translation>
    </message>
    <message>
        <source>深色模式</source>
        <translation>Бараан горим</translation>
    </message>
    <message>
        <source>浅色模式</source>
        <translation>Цайвар горим</translation>
    </message>
    <message>
        <source>阅读模式</source>
        <translation>Унших горим</translation>
    </message>
    <message>
        <source>编辑模式</source>
        <translation>Засах горим</translation>
    </message>
    <message>
        <source>感谢作者</source>
        <translation>Зохиогчид талархах</translation>
    </message>
    <message>
        <source>蒙科立输入法官网</source>
        <translation>Menksoft бичих програмын сайт</translation>
    </message>
    <message>
        <source>奥云输入法官网</source>
        <translation>Оюун бичих програмын сайт</translation>
    </message>
    <message>
        <source>其他工具</source>
        <translation>Бусад хэрэгсэл</translation>
    </message>
    <message>
        <source>关于 Sarnel</source>
        <translation>Sarnel-ийн тухай</translation>
    </message>
    <message>
        <source>关于编辑器</source>
        <translation>Засварлагчийн тухай</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Интерфейсийн хэл</translation>
    </message>
</context>
<context>
    <name>DesktopMenuBar</name>
    <message>
        <source>文件(&amp;F)</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>编辑(&amp;E)</source>
        <translation>&amp;Засах</translation>
    </message>
    <message>
        <source>视图(&amp;V)</source>
        <translation>&amp;Харах</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>&amp;Тусламж</translation>
    </message>
    <message>
        <source>切换主题</source>
        <translation>Өнгөний загвар солих</translation>
    </message>
    <message>
        <source>── 标准编码字体 ──</source>
        <translation>── Юникод фонтууд ──</translation>
    </message>
    <message>
        <source>── 蒙科立编码字体 ──</source>
        <translation>── Menksoft фонтууд ──</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>未命名文档</source>
        <translation>Нэргүй баримт</translation>
    </message>
</context>
<context>
    <name>DonationDialog</name>
    <message>
        <source>未设置收款码</source>
        <translation>Төлбөрийн код тохируулаагүй</translation>
    </message>
    <message>
        <source>这款蒙古文编辑器完全免费提供给大家使用。</source>
        <translation>Энэ монгол бичгийн засварлагчийг хүн бүр үнэгүй ашиглаж болно.</translation>
    </message>
    <message>
        <source>每一行代码都倾注了对蒙古文化的热爱和传承的使命感。</source>
        <translation>Кодын мөр бүрд монгол соёлыг хайрлах сэтгэл, түүнийг өвлүүлэх хүсэл шингэсэн.</translation>
    </message>
    <message>
        <source>如果这个工具对您有帮助，</source>
        <translation>Хэрэв энэ хэрэгсэл танд тус болсон бол</translation>
    </message>
    <message>
        <source>您的认可就是我最大的动力 ❤️</source>
        <translation>таны талархал надад хамгийн том урам болно ❤️</translation>
    </message>
    <message>
        <source>感谢作者</source>
        <translation>Зохиогчид талархах</translation>
    </message>
    <message>
        <source>支付宝</source>
        <translation>Alipay</translation>
    </message>
    <message>
        <source>扫一扫，向作者表达谢意</source>
        <translation>Уншуулаад зохиогчид талархлаа илэрхийлээрэй</translation>
    </message>
    <message>
        <source>金额随意，心意无价 🙏</source>
        <translation>Дүн хамаагүй, сэтгэл л үнэтэй 🙏</translation>
    </message>
    <message>
        <source>感谢每一位支持蒙古文化传承的朋友</source>
        <translation>Монгол соёлын өвийг дэмжиж буй хүн бүрт баярлалаа</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Хаах</translation>
    </message>
</context>
<context>
    <name>EditorProvider</name>
    <message>
        <source>无法打开文件：%1</source>
        <translation>Файлыг нээж чадсангүй: %1</translation>
    </message>
    <message>
        <source>无法解码的字节已替换为 U+FFFD</source>
        <translation>Тайлж чадаагүй байтуудыг U+FFFD-ээр орлууллаа</translation>
    </message>
    <message>
        <source>文件原为 %1 编码，现已保存为 UTF-8</source>
        <translation>Файл %1 кодчилолтой байсан; одоо UTF-8-аар хадгаллаа</translation>
    </message>
</context>
<context>
    <name>FileService</name>
    <message>
        <source>导出图片</source>
        <translation>Зураг болгон экспортлох</translation>
    </message>
</context>
<context>
    <name>FontPickerSheet</name>
    <message>
        <source>选择字体</source>
        <translation>Фонт сонгох</translation>
    </message>
</context>
<context>
    <name>MobileToolbar</name>
    <message>
        <source>菜单</source>
        <translation>Цэс</translation>
    </message>
</context>
<context>
    <name>PageExport</name>
    <message>
        <source>页面过大，无法生成 PNG 图片</source>
        <translation>Хуудас хэт том тул PNG зураг болгох боломжгүй</translation>
    </message>
</context>
<context>
    <name>ReplacementsDialog</name>
    <message>
        <source>保存替换字符？</source>
        <translation>Орлуулах тэмдэгтийг хадгалах уу?</translation>
    </message>
    <message>
        <source>打开此文件时，有些字节无法解码，已显示为替换字符 �。保存会把替换字符写入文件，这些字节原来的内容将会丢失。</source>
        <translation>Энэ файлыг нээхэд зарим байтыг тайлж чадаагүй тул орлуулах тэмдэгт � болгон харуулсан. Хадгалбал орлуулах тэмдэгт файлд бичигдэж, тэдгээр байтын анхны агуулга алга болно.</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Болих</translation>
    </message>
    <message>
        <source>仍然保存</source>
        <translation>Гэсэн ч хадгалах</translation>
    </message>
</context>
<context>
    <name>SearchPanel</name>
    <message>
        <source>替换</source>
        <translation>Солих</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>Бүгдийг солих</translation>
    </message>
    <message>
        <source>上一个</source>
        <translation>Өмнөх</translation>
    </message>
    <message>
        <source>下一个</source>
        <translation>Дараах</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Хаах</translation>
    </message>
    <message>
        <source>收起</source>
        <translation>Солихыг нуух</translation>
    </message>
    <message numerus="yes">
        <source>已替换 %n 处</source>
        <translation>
            <numerusform>%n газар солилоо</numerusform>
            <numerusform>%n газар солилоо</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SearchProvider</name>
    <message>
        <source>无结果</source>
        <translation>Олдсонгүй</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>已修改</source>
        <translation>Өөрчлөгдсөн</translation>
    </message>
    <message>
        <source>以其他编码重新打开</source>
        <translation>Өөр кодчилолоор дахин нээх</translation>
    </message>
    <message>
        <source>正在排版 %1%</source>
        <translation>Байрлуулж байна %1%</translation>
    </message>
    <message>
        <source>蒙科立编码</source>
        <translation>Menksoft код</translation>
    </message>
    <message>
        <source>标准编码</source>
        <translation>Юникод</translation>
    </message>
    <message>
        <source>字符: %1</source>
        <translation>Тэмдэгт: %1</translation>
    </message>
    <message>
        <source>词数: %1</source>
        <translation>Үг: %1</translation>
    </message>
    <message>
        <source>行: %1</source>
        <translation>Мөр: %1</translation>
    </message>
    <message>
        <source>第 %1 行，第 %2 列</source>
        <translation>Мөр %1, багана %2</translation>
    </message>
</context>
<context>
    <name>TextContextMenu</name>
    <message>
        <source>剪切</source>
        <translation>Хайчлах</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Хуулах</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Буулгах</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Бүгдийг сонгох</translation>
    </message>
</context>
<context>
    <name>UnsavedDialog</name>
    <message>
        <source>文档未保存</source>
        <translation>Баримт хадгалагдаагүй</translation>
    </message>
    <message>
        <source>当前文档有未保存的修改，是否保存？</source>
        <translation>Баримтад хадгалаагүй өөрчлөлт байна. Хадгалах уу?</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Болих</translation>
    </message>
    <message>
        <source>不保存</source>
        <translation>Хадгалахгүй</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Хадгалах</translation>
    </message>
</context>
</TS>
