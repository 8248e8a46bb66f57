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
    <name>ChangedFileDialog</name>
    <message>
        <source>文件已在磁盘上被其他程序修改</source>
        <translation>Файлыг дискэн дээр өөрчилсөн</translation>
    </message>
    <message>
        <source>自从读取以来，“%1”已被其他程序修改。保存将替换那些修改。</source>
        <translation>“%1” файлыг уншсаны дараа өөр програм өөрчилсөн. Хадгалбал тэр өөрчлөлтийг дарж бичнэ.</translation>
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
    <message>
        <source>打印预览…</source>
        <translation>Хэвлэхийн өмнө харах…</translation>
    </message>
    <message>
        <source>打印…</source>
        <translation>Хэвлэх…</translation>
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
        <translation>Уншуулж зохиогчид талархаарай</translation>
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
    <name>ExportPagesDialog</name>
    <message>
        <source>%1 (%2 × %3 毫米)</source>
        <translation>%1 (%2 × %3 мм)</translation>
    </message>
    <message>
        <source>导出图片</source>
        <translation>Зураг болгон экспортлох</translation>
    </message>
    <message>
        <source> 毫米</source>
        <translation> мм</translation>
    </message>
    <message>
        <source>纸张(&amp;P)</source>
        <translation>&amp;Цаас:</translation>
    </message>
    <message>
        <source>页边距(&amp;M)</source>
        <translation>&amp;Захын зай:</translation>
    </message>
    <message>
        <source>PNG 分辨率(&amp;R)</source>
        <translation>PNG &amp;нягтрал:</translation>
    </message>
    <message>
        <source>竖排文字从左边距起排满每一页，页码在页脚。</source>
        <translation>Босоо мөрүүд хуудас бүрийг зүүн захаас эхлэн дүүргэнэ; хуудасны дугаар доод талд байна.</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Болих</translation>
    </message>
    <message>
        <source>导出…</source>
        <translation>Экспортлох…</translation>
    </message>
</context>
<context>
    <name>FileService</name>
    <message>
        <source>导出图片</source>
        <translation>Зураг болгон экспортлох</translation>
    </message>
    <message>
        <source>文本文件 (*.txt)</source>
        <translation>Текст файл (*.txt)</translation>
    </message>
    <message>
        <source>所有文件 (*)</source>
        <translation>Бүх файл (*)</translation>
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
    <name>PageExport</name>
    <message>
        <source>页面过大，无法生成 PNG 图片</source>
        <translation>Хуудас хэт том тул PNG зураг болгох боломжгүй</translation>
    </message>
    <message>
        <source>页边距太宽，纸上没有写字的地方</source>
        <translation>Захын зай хэт өргөн тул цаасан дээр бичих зай үлдсэнгүй</translation>
    </message>
    <message>
        <source>无法在所选的打印机上绘制页面</source>
        <translation>Сонгосон хэвлэгч дээр хуудсыг зурж чадсангүй</translation>
    </message>
</context>
<context>
    <name>PageProgressDialog</name>
    <message>
        <source>正在排版…</source>
        <translation>Хуудсыг байрлуулж байна…</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Болих</translation>
    </message>
    <message>
        <source>正在取消…</source>
        <translation>Цуцалж байна…</translation>
    </message>
</context>
<context>
    <name>QtPrintService</name>
    <message>
        <source>打印</source>
        <translation>Хэвлэх</translation>
    </message>
    <message>
        <source>打印预览</source>
        <translation>Хэвлэхийн өмнө харах</translation>
    </message>
</context>
<context>
    <name>RecoveryDialog</name>
    <message>
        <source>发现未保存的文本</source>
        <translation>Хадгалаагүй бичвэр олдлоо</translation>
    </message>
    <message>
        <source>Sarnel 上次没有正常退出，“%1”中有未保存的文本（最后记录于 %2）。</source>
        <translation>Sarnel өмнө нь хэвийн хаагдаагүй. “%1”-д хадгалаагүй бичвэр байна (сүүлд %2-д бичигдсэн).</translation>
    </message>
    <message>
        <source>丢弃</source>
        <translation>Хаях</translation>
    </message>
    <message>
        <source>恢复未保存的文本</source>
        <translation>Хадгалаагүй бичвэрийг сэргээх</translation>
    </message>
    <message>
        <source>无法恢复未保存的文本</source>
        <translation>Хадгалаагүй бичвэрийг сэргээж чадсангүй</translation>
    </message>
    <message>
        <source>Sarnel 上次没有正常退出，留下了未保存的文本（最后记录于 %1），但恢复文件无法读取：%2。文件保留在“%3”，下次启动时会再试。</source>
        <translation>Sarnel өмнө нь хэвийн хаагдаагүй бөгөөд хадгалаагүй бичвэр үлдээсэн (сүүлд %1-д бичигдсэн), гэвч сэргээх файлыг уншиж чадсангүй: %2. Файл “%3”-д үлдсэн тул дараагийн удаа эхлэхэд дахин оролдоно.</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Устгах</translation>
    </message>
    <message>
        <source>保留</source>
        <translation>Үлдээх</translation>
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
    <name>SaveFailure</name>
    <message>
        <source>磁盘空间不足</source>
        <translation>дискэнд зай үлдсэнгүй</translation>
    </message>
    <message>
        <source>已用完磁盘配额</source>
        <translation>дискний квот дууссан</translation>
    </message>
    <message>
        <source>没有写入权限</source>
        <translation>бичих эрх байхгүй</translation>
    </message>
    <message>
        <source>该位置只能读取，不能写入</source>
        <translation>энэ байршлыг зөвхөн уншиж болно</translation>
    </message>
    <message>
        <source>文件所在的文件夹已不存在</source>
        <translation>файлын хавтас байхгүй болсон</translation>
    </message>
    <message>
        <source>这个名称已被一个文件夹占用</source>
        <translation>энэ нэртэй хавтас аль хэдийн байна</translation>
    </message>
    <message>
        <source>文件超出了允许的大小</source>
        <translation>файл зөвшөөрөгдсөн хэмжээнээс том</translation>
    </message>
    <message>
        <source>文件名太长</source>
        <translation>файлын нэр хэт урт</translation>
    </message>
    <message>
        <source>读写磁盘时出错</source>
        <translation>дискийг уншиж бичихэд алдаа гарлаа</translation>
    </message>
    <message>
        <source>这个名称不是普通文件</source>
        <translation>энэ нэр энгийн файл биш</translation>
    </message>
    <message>
        <source>无法写入“%1”：</source>
        <translation>“%1”-д бичиж чадсангүй: </translation>
    </message>
    <message>
        <source>(保存失败)：%1%2。文本仍在编辑器中，尚未保存。</source>
        <translation>(хадгалж чадсангүй): %1%2. Бичвэр засварлагчид хэвээр байгаа ч хадгалагдаагүй.</translation>
    </message>
    <message>
        <source>文件原有的内容保存在“%1”。</source>
        <translation> Файлын өмнөх агуулга “%1”-д хадгалагдсан.</translation>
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
<context>
    <name>sarnel::AppCommands</name>
    <message>
        <source>导出图片</source>
        <translation>Зураг болгон экспортлох</translation>
    </message>
    <message>
        <source>正在导出第 %1 页，共 %2 页</source>
        <translation>%2 хуудсын %1-р хуудсыг экспортлож байна</translation>
    </message>
    <message>
        <source>已取消导出图片，没有写入任何文件</source>
        <translation>Экспортыг цуцаллаа, ямар ч файл бичээгүй</translation>
    </message>
    <message>
        <source>已导出图片：%1</source>
        <translation>Зураг экспортлогдлоо: %1</translation>
    </message>
    <message>
        <source>导出图片失败：%1</source>
        <translation>Зураг экспортлож чадсангүй: %1</translation>
    </message>
    <message>
        <source>已附到新邮件：%1</source>
        <translation>Шинэ и-мэйлд хавсаргалаа: %1</translation>
    </message>
    <message>
        <source>没有邮件程序接收文件，已在文件管理器中显示：%1</source>
        <translation>И-мэйлийн програм файлыг хүлээж авсангүй; файлын менежерт харууллаа: %1</translation>
    </message>
    <message>
        <source>无法分享：没有程序能接收文件，副本在 %1</source>
        <translation>Хуваалцаж чадсангүй: файлыг хүлээж авах програм олдсонгүй. Хуулбар нь энд байна: %1</translation>
    </message>
    <message>
        <source>无法分享：无法写入临时副本</source>
        <translation>Хуваалцаж чадсангүй: түр хуулбарыг бичиж чадсангүй</translation>
    </message>
    <message>
        <source>文档为空，没有可分享的内容</source>
        <translation>Баримт хоосон тул хуваалцах зүйл алга</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Хэвлэх</translation>
    </message>
    <message>
        <source>正在打印第 %1 页，共 %2 页</source>
        <translation>%2 хуудсын %1-р хуудсыг хэвлэж байна</translation>
    </message>
    <message>
        <source>已取消打印</source>
        <translation>Хэвлэхийг цуцаллаа</translation>
    </message>
    <message>
        <source>已取消打印，没有写入任何文件</source>
        <translation>Хэвлэхийг цуцаллаа, ямар ч файл бичээгүй</translation>
    </message>
    <message>
        <source>已打印：%1</source>
        <translation>Хэвлэлээ: %1</translation>
    </message>
    <message>
        <source>打印失败：%1</source>
        <translation>Хэвлэж чадсангүй: %1</translation>
    </message>
</context>
<context>
    <name>sarnel::DesktopMenuBar</name>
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
    <name>sarnel::EditorProvider</name>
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
    <message>
        <source>无法重新载入文件：文件已不存在</source>
        <translation>Файлыг дахин ачаалж чадсангүй: файл байхгүй болсон</translation>
    </message>
    <message>
        <source>无法重新载入文件：%1</source>
        <translation>Файлыг дахин ачаалж чадсангүй: %1</translation>
    </message>
    <message>
        <source>已重新载入：文件被其他程序修改过</source>
        <translation>Дахин ачааллаа: файлыг өөр програм өөрчилсөн</translation>
    </message>
    <message>
        <source>已恢复未保存的文本</source>
        <translation>Хадгалаагүй бичвэрийг сэргээлээ</translation>
    </message>
    <message>
        <source>已恢复未保存的文本，但恢复文件的末尾已损坏：最后的修改可能缺失</source>
        <translation>Хадгалаагүй бичвэрийг сэргээлээ, гэхдээ сэргээх файлын төгсгөл гэмтсэн байна: сүүлийн өөрчлөлтүүд дутуу байж магадгүй</translation>
    </message>
</context>
<context>
    <name>sarnel::HomeScreen</name>
    <message>
        <source>文件已在磁盘上被其他程序修改</source>
        <translation>Файлыг дискэн дээр өөр програм өөрчилсөн</translation>
    </message>
    <message>
        <source>重新载入</source>
        <translation>Дахин ачаалах</translation>
    </message>
    <message>
        <source>保留我的版本</source>
        <translation>Миний хувилбарыг үлдээх</translation>
    </message>
    <message>
        <source>“%1”已在磁盘上被删除或移走。文本仍在编辑器中，保存即可重新写入。</source>
        <translation>“%1” дискнээс устсан эсвэл зөөгдсөн. Бичвэр засварлагчид хэвээр байна; хадгалбал дахин бичнэ.</translation>
    </message>
</context>
<context>
    <name>sarnel::MessageBar</name>
    <message>
        <source>关闭</source>
        <translation>Хаах</translation>
    </message>
</context>
<context>
    <name>sarnel::MobileToolbar</name>
    <message>
        <source>菜单</source>
        <translation>Цэс</translation>
    </message>
</context>
<context>
    <name>sarnel::SarnelApp</name>
    <message>
        <source>无法写入恢复文件（%1）：程序意外退出时，未保存的文本可能丢失</source>
        <translation>Сэргээх файлыг бичиж чадсангүй (%1): програм гэнэт хаагдвал хадгалаагүй бичвэр алга болж магадгүй</translation>
    </message>
    <message>
        <source>文件已损坏</source>
        <translation>файл гэмтсэн</translation>
    </message>
</context>
<context>
    <name>sarnel::SearchPanel</name>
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
    <name>sarnel::SearchProvider</name>
    <message>
        <source>无结果</source>
        <translation>Олдсонгүй</translation>
    </message>
</context>
<context>
    <name>sarnel::StatusBar</name>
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
</TS>
