<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AboutDlg</name>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Runs on %1.</source>
        <extracomment>%1 names the window-system library and its version.</extracomment>
        <translation>运行于 %1。</translation>
    </message>
    <message>
        <source>World clock for Linux</source>
        <translation>适用于 Linux 的世界时钟</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>A world map of day and night, with the time of cities.</source>
        <translation>一幅显示昼夜的世界地图，附有各城市的时间。</translation>
    </message>
    <message>
        <source>Free software under the MIT licence.</source>
        <translation>以 MIT 许可证发布的自由软件。</translation>
    </message>
    <message>
        <source>About Orla Vex</source>
        <translation>关于 Orla Vex</translation>
    </message>
</context>
<context>
    <name>AppStream</name>
    <message>
        <source>See day and night on a map of the world</source>
        <extracomment>The software centre&apos;s one-line summary.</extracomment>
        <translation>在世界地图上查看昼夜分布</translation>
    </message>
    <message>
        <source>Orla Vex is a world clock. Its window shows a map of the whole world on which the half of the earth that is in night is darkened, turned so that the sun stands in the middle and local midnight lies at the left and right edges. It repaints itself every 15 seconds.</source>
        <extracomment>A paragraph of the software centre&apos;s description.</extracomment>
        <translation>Orla Vex 是一款世界时钟。它的窗口显示一幅完整的世界地图，地球上处于黑夜的那一半会被调暗；地图经过平移，使太阳位于中央，当地午夜位于左右两侧边缘。窗口每 15 秒刷新一次。</translation>
    </message>
    <message>
        <source>Along the bottom of the window a strip of up to twelve small clocks shows the local time of chosen cities, with their daylight-saving rules. The map can show national borders, latitude and longitude lines, and the international date line with the date on either side. All its data is built in; it needs no network.</source>
        <extracomment>A paragraph of the software centre&apos;s description.</extracomment>
        <translation>窗口底部的一排小时钟（最多十二个）按各自的夏令时规则显示所选城市的当地时间。地图可以显示国界、经纬线，以及国际日期变更线和两侧的日期。所有数据均已内置，无需联网。</translation>
    </message>
    <message>
        <source>clock</source>
        <extracomment>A search word of the software centre.</extracomment>
        <translation>时钟</translation>
    </message>
    <message>
        <source>time zone</source>
        <extracomment>A search word of the software centre.</extracomment>
        <translation>时区</translation>
    </message>
    <message>
        <source>world map</source>
        <extracomment>A search word of the software centre.</extracomment>
        <translation>世界地图</translation>
    </message>
</context>
<context>
    <name>CheckTimeDlg</name>
    <message>
        <source>Warning!  You may have changed the
system date and time.
Do you want to check them?</source>
        <extracomment>Three centred lines, each at most about 34 characters.</extracomment>
        <translation>警告！您可能已更改了
系统日期和时间。
是否要检查日期和时间？</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Date and Time Changed</source>
        <translation>日期和时间已更改</translation>
    </message>
</context>
<context>
    <name>ClockDlg</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Daylight Savings</source>
        <translation>夏令时</translation>
    </message>
    <message>
        <source>City</source>
        <translation>城市</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>时钟</translation>
    </message>
    <message>
        <source>Specify Clocks</source>
        <translation>设置时钟</translation>
    </message>
    <message>
        <source>Choose the city of clock %1</source>
        <extracomment>What a screen reader says of a clock row&apos;s button; %1 is the clock&apos;s number.</extracomment>
        <translation>选择时钟 %1 的城市</translation>
    </message>
    <message>
        <source>City of clock %1</source>
        <extracomment>What a screen reader says of a clock row&apos;s city text; %1 is the clock&apos;s number.</extracomment>
        <translation>时钟 %1 的城市</translation>
    </message>
    <message>
        <source>Daylight saving time of clock %1</source>
        <extracomment>What a screen reader says of a clock row&apos;s list; %1 is the clock&apos;s number.</extracomment>
        <translation>时钟 %1 的夏令时</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The city of a clock that has none. The settings file keeps the English word whatever is shown.</extracomment>
        <translation>无</translation>
    </message>
</context>
<context>
    <name>ColorDlg</name>
    <message>
        <source>Text Background</source>
        <translation>文字背景</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>白天</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>夜晚</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Day intensity, from 0 (dark) at the top to 255 (bright) at the bottom</source>
        <translation>白天亮度，顶端为 0（暗），底端为 255（亮）</translation>
    </message>
    <message>
        <source>Night mask, from 0 (black) at the top to 255 (no shading) at the bottom</source>
        <translation>夜间遮罩，顶端为 0（黑），底端为 255（无阴影）</translation>
    </message>
    <message>
        <source>Preview: sea and land by day on the left (day intensity %1 of 255), by night on the right (night mask %2, night intensity %3)</source>
        <extracomment>What a screen reader says of the preview: %1 is the day intensity, %2 the night mask, %3 the night intensity.</extracomment>
        <translation>预览：左侧为白天的海洋和陆地（白天亮度 %1/255），右侧为夜晚的海洋和陆地（夜间遮罩 %2，夜间亮度 %3）</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Orla Vex, a world clock: a map of day and night and the time of chosen cities.</source>
        <translation>Orla Vex，一款世界时钟：显示昼夜地图和所选城市的时间。</translation>
    </message>
    <message>
        <source>  ORLAVEX_DATETIME_TOOL  The command line that Time, Set Date / Time starts
                         instead of the desktop&apos;s date-and-time settings.
  ORLAVEX_HELP_PATH      Folders, separated by colons, searched first for
                         the help files.
</source>
        <extracomment>The environment variables of --help. Keep the variables&apos; names, and each line within 80 columns.</extracomment>
        <translation>  ORLAVEX_DATETIME_TOOL  “时间”菜单中的“设置日期/时间”所启动的命令行，
                         用来代替桌面的日期和时间设置。
  ORLAVEX_HELP_PATH      优先搜索帮助文件的文件夹，多个文件夹以冒号分隔。
</translation>
    </message>
    <message>
        <source>Usage: %1 [--help] [--version]</source>
        <translation>用法：%1 [--help] [--version]</translation>
    </message>
    <message>
        <source>Options:
  -h, --help     Shows this help and exits.
  -v, --version  Shows the version and exits.
</source>
        <extracomment>Keep the option names as they are, and each line within 80 columns.</extracomment>
        <translation>选项：
  -h, --help     显示此帮助并退出。
  -v, --version  显示版本信息并退出。
</translation>
    </message>
    <message>
        <source>Environment:</source>
        <translation>环境变量：</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Orla Vex</source>
        <extracomment>The desktop entry&apos;s Name.</extracomment>
        <translation>Orla Vex</translation>
    </message>
    <message>
        <source>World Clock</source>
        <extracomment>The desktop entry&apos;s GenericName.</extracomment>
        <translation>世界时钟</translation>
    </message>
    <message>
        <source>See where it is day and night on a map of the world, and the time of chosen cities</source>
        <extracomment>The desktop entry&apos;s Comment.</extracomment>
        <translation>在世界地图上查看哪里是白天、哪里是黑夜，以及所选城市的时间</translation>
    </message>
    <message>
        <source>clock;time;time zone;world;map;night;sun;daylight;</source>
        <extracomment>The desktop entry&apos;s Keywords. Search words separated by semicolons, with one at the end.</extracomment>
        <translation>时钟;时间;时区;世界;地图;夜晚;太阳;白天;日光;世界时钟;</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Orla Vex Help</source>
        <translation>Orla Vex 帮助</translation>
    </message>
    <message>
        <source>Orla Vex shows a map of the whole world with the part of the earth that is in night darkened. The map is turned so that the sun stands in the middle of the window: local midnight lies at its left and right edges. It repaints itself every 15 seconds and whenever the system time, the window size or the regional settings change.</source>
        <translation>Orla Vex 显示一幅完整的世界地图，地球上处于黑夜的部分会被调暗。地图经过平移，使太阳位于窗口中央：当地午夜位于窗口的左右边缘。窗口每 15 秒刷新一次，系统时间、窗口大小或区域设置发生变化时也会刷新。</translation>
    </message>
    <message>
        <source>Along the bottom of the window a strip of up to twelve clocks shows the local time of chosen cities. A small white oval at the top right of a clock means that its city is on daylight-saving time.</source>
        <translation>窗口底部的一排时钟（最多十二个）显示所选城市的当地时间。时钟右上角的白色小椭圆表示该城市正在实行夏令时。</translation>
    </message>
    <message>
        <source>Menus: [[302|File]], [[303|Display]], [[301|Time]], [[300|Help]].</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>菜单：[[302|文件]]、[[303|显示]]、[[301|时间]]、[[300|帮助]]。</translation>
    </message>
    <message>
        <source>Dialogs: [[100|Map Features]], [[200|Colors]], [[202|Clocks]], [[105|Choose City]], [[203|Time Zone]], [[204|Date and Time Changed]].</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>对话框：[[100|地图要素]]、[[200|颜色]]、[[202|时钟]]、[[105|选择城市]]、[[203|时区]]、[[204|日期和时间已更改]]。</translation>
    </message>
    <message>
        <source>Settings are kept in OVEX.INI in the settings directory and restored at the next start: see [[400|Using Orla Vex]].</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>设置保存在设置目录下的 OVEX.INI 中，并在下次启动时恢复：参见[[400|使用 Orla Vex]]。</translation>
    </message>
    <message>
        <source>Map Features</source>
        <translation>地图要素</translation>
    </message>
    <message>
        <source>The Map Features dialog switches the map&apos;s features on and off: latitude and longitude lines, international borders, the international date line and the clock strip.</source>
        <translation>“地图要素”对话框用于打开或关闭地图上的各项要素：经纬线、国界、国际日期变更线和时钟栏。</translation>
    </message>
    <message>
        <source>With the date line switched on, a label stands on either side of it at the top of the map. Choose Date to show the calendar date that holds on each side, or Day of Week to show the weekday.</source>
        <translation>打开日期变更线后，地图顶部的日期变更线两侧各有一个标签。选择“日期”可显示两侧各自的日历日期，选择“星期”则显示星期几。</translation>
    </message>
    <message>
        <source>Cities marks the city of every clock on the map: a small white dot at the city&apos;s place with the clock&apos;s label beside it, drawn over the night so that it is never darkened, and on a dark box when Text Background is set in the Colors dialog. A label goes to the right of its dot, or to the left, above or below it where that is taken or would leave the map; a label with no room anywhere is left out, and its dot still shows. The marks follow the turn of the map: a city at the left or right edge is shown whole at the edge where it stands.</source>
        <translation>“城市”会在地图上标出每个时钟的城市：在城市所在位置画一个白色小圆点，旁边显示该时钟的标签。它们绘制在夜色之上，因此不会被调暗；如果在“颜色”对话框中选中了“文字背景”，标签会显示在深色方框上。标签放在圆点的右侧；如果该位置已被占用或标签会超出地图，则放在圆点的左侧、上方或下方；任何位置都放不下的标签会被省略，但圆点仍会显示。这些标记随地图一起平移：位于左右边缘的城市会完整地显示在它所在的那一侧边缘。</translation>
    </message>
    <message>
        <source>No Features hides every feature and the clocks at once; the other switches are then disabled. OK redraws the map with the new choices; Cancel leaves everything as it was. The choices are saved when the program ends.</source>
        <translation>“全部隐藏”会一次隐藏所有要素和时钟，其他开关随之禁用。“确定”按新的选择重新绘制地图；“取消”则保持一切不变。这些选择会在程序退出时保存。</translation>
    </message>
    <message>
        <source>Choose City</source>
        <translation>选择城市</translation>
    </message>
    <message>
        <source>The Choose City dialog lists the cities whose time a clock can show: the cities of the world of 15,000 people or more, every capital, and a city for every time zone. Type in the search field above the list to find a city by its name, its region or its country; letter case and accents do not matter. The list shows the best matches first, names that begin with what you typed before the others, larger places first, and the first match is selected, so Enter gives it to the clock; the Down key moves into the list. Select a city and choose OK to give it to the clock, or choose None to take the clock away. Cancel leaves the clock as it was. The clock shows the city&apos;s name up to its first comma.</source>
        <translation>“选择城市”对话框列出时钟可以显示其时间的城市：世界上人口 15,000 及以上的城市、所有首都，以及每个时区的一座城市。在列表上方的搜索框中输入，即可按名称、地区或国家查找城市，不区分大小写和重音符号。列表中最匹配的结果排在最前，以所输入内容开头的名称排在其他名称之前，较大的地方排在较小的之前；第一个匹配项会被选中，因此按 Enter 键即可将它设给时钟；按向下键可进入列表。选择一个城市并点击“确定”即可将它设给时钟，点击“无”则移除该时钟。“取消”保持时钟不变。时钟上显示的城市名称截至第一个逗号之前。</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>The Color dialog sets the brightness of the map by day and the darkness of the night.</source>
        <translation>“颜色”对话框用于设置白天地图的亮度和夜晚的暗度。</translation>
    </message>
    <message>
        <source>The left scroll bar sets the day intensity: the sea, the lakes and the land are drawn in blue and green of that brightness. The right scroll bar sets the night mask: the higher it is, the less the night darkens the map. The preview between them shows the sea and land by day and by night as you move the bars.</source>
        <translation>左侧滚动条设置白天亮度：海洋、湖泊和陆地以该亮度的蓝色和绿色绘制。右侧滚动条设置夜间遮罩：数值越高，黑夜对地图的调暗越少。两者之间的预览会随着滚动条的移动，显示白天和夜晚的海洋与陆地。</translation>
    </message>
    <message>
        <source>From the keyboard: Tab moves from one bar to the other; the arrow keys move a bar by one, Page Up and Page Down by ten, Home and End to 0 and 255.</source>
        <translation>键盘操作：Tab 键在两个滚动条之间切换；方向键每次移动 1，Page Up 和 Page Down 每次移动 10，Home 和 End 分别移到 0 和 255。</translation>
    </message>
    <message>
        <source>Text Background puts the date-line labels and the title on dark boxes, so that they stay readable on light colours. OK applies and saves the colours at once.</source>
        <translation>“文字背景”会把日期变更线标签和标题放在深色方框上，使其在浅色上依然清晰可读。“确定”会立即应用并保存颜色。</translation>
    </message>
    <message>
        <source>Clocks</source>
        <translation>时钟</translation>
    </message>
    <message>
        <source>The Specify Clocks dialog chooses the cities of the twelve clocks along the bottom of the window.</source>
        <translation>“设置时钟”对话框用于选择窗口底部十二个时钟的城市。</translation>
    </message>
    <message>
        <source>Each row is one clock. Its button opens [[105|Choose City]] to pick the clock&apos;s city, or to clear it. The drop-down list beside it decides how the clock treats daylight-saving time: Default follows the city&apos;s own rule, Yes always adds an hour, No never does.</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>每一行对应一个时钟。行中的按钮会打开[[105|选择城市]]，用于选择或清除该时钟的城市。旁边的下拉列表决定时钟如何处理夏令时：“默认”遵循该城市自身的规则，“是”始终加一小时，“否”始终不加。</translation>
    </message>
    <message>
        <source>OK takes the new cities; the clocks are saved when the program ends. A clock whose city is None is not shown.</source>
        <translation>“确定”采用新的城市；时钟会在程序退出时保存。城市为“无”的时钟不显示。</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>时区</translation>
    </message>
    <message>
        <source>The Time Zone dialog tells Orla Vex how to read the computer&apos;s clock. With Use the system&apos;s time zone ticked, as it is until you state a zone yourself, the program takes the exact time from the system, so the night and every clock are right in any zone and across every change to and from summer time; the list and Daylight Savings Time are then greyed and show the zone of the list nearest the system&apos;s, and whether the system is on summer time. Choose OK with the box ticked to go back to the system&apos;s time zone after you had chosen one of your own.</source>
        <translation>“时区”对话框告诉 Orla Vex 如何解读计算机的时钟。勾选“使用系统时区”时（在您自行指定时区之前一直处于勾选状态），程序直接从系统获取准确的时间，因此无论处于哪个时区、无论夏令时如何切换，黑夜区域和每个时钟都是正确的；此时列表和“夏令时”呈灰色，显示列表中与系统时区最接近的时区，以及系统当前是否处于夏令时。如果您之前自行选择过时区，勾选此框并点击“确定”即可恢复使用系统时区。</translation>
    </message>
    <message>
        <source>To state the zone yourself, clear the box, select the zone the computer&apos;s clock keeps, tick Daylight Savings Time while that clock is on summer time, and choose OK. The program then works out every time from the computer&apos;s clock and these two settings, so they must be right for the night and the clocks to be right, and you must tick or clear the box yourself when summer time begins or ends. The settings are saved at once.</source>
        <translation>要自行指定时区，请取消勾选此框，选择计算机时钟所采用的时区，在该时钟处于夏令时期间勾选“夏令时”，然后点击“确定”。此后程序根据计算机的时钟和这两项设置计算所有时间，因此只有这两项设置正确，黑夜区域和时钟才会正确；夏令时开始或结束时，您必须自行勾选或取消勾选该框。设置会立即保存。</translation>
    </message>
    <message>
        <source>Date and Time Changed</source>
        <translation>日期和时间已更改</translation>
    </message>
    <message>
        <source>You started the system&apos;s date and time settings during this run. Choose Yes to open them once more and check the date and time, or No to end the program without them.</source>
        <translation>本次运行期间您曾启动系统的日期和时间设置。选择“是”可再次打开设置以检查日期和时间，选择“否”则不打开设置直接退出程序。</translation>
    </message>
    <message>
        <source>Help menu</source>
        <translation>“帮助”菜单</translation>
    </message>
    <message>
        <source>Contents shows the contents of this help. How to Use Help explains the help window. About Orla Vex shows the program&apos;s name and version.</source>
        <translation>“目录”显示本帮助的目录。“如何使用帮助”介绍帮助窗口的用法。“关于 Orla Vex”显示程序的名称和版本。</translation>
    </message>
    <message>
        <source>Time menu</source>
        <translation>“时间”菜单</translation>
    </message>
    <message>
        <source>Clocks chooses the cities of the clocks ([[202|Clocks]]). Current Time Zone tells the program which zone the computer&apos;s clock keeps ([[203|Time Zone]]). Set Date / Time opens the system&apos;s date and time settings, after a warning.</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>“时钟”用于选择各时钟的城市（[[202|时钟]]）。“当前时区”告诉程序计算机时钟采用的时区（[[203|时区]]）。“设置日期/时间”会在显示警告后打开系统的日期和时间设置。</translation>
    </message>
    <message>
        <source>File menu</source>
        <translation>“文件”菜单</translation>
    </message>
    <message>
        <source>Exit ends Orla Vex. The window&apos;s place and size, the map features and the clocks are saved for the next start.</source>
        <translation>“退出”关闭 Orla Vex。窗口的位置和大小、地图要素以及时钟会被保存，供下次启动时使用。</translation>
    </message>
    <message>
        <source>Display menu</source>
        <translation>“显示”菜单</translation>
    </message>
    <message>
        <source>Map Features (Ctrl+M or Enter) switches the map&apos;s lines, borders, date line and clocks on and off ([[100|Map Features]]). Colors (Ctrl+C) sets the day and night colours ([[200|Colors]]).</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>“地图要素”（Ctrl+M 或 Enter）用于打开或关闭地图上的经纬线、国界、日期变更线和时钟（[[100|地图要素]]）。“颜色”（Ctrl+C）用于设置白天和夜晚的颜色（[[200|颜色]]）。</translation>
    </message>
    <message>
        <source>Using Orla Vex</source>
        <translation>使用 Orla Vex</translation>
    </message>
    <message>
        <source>Press F1 while a menu or a dialog is open for help on it; F1 in the main window shows the contents of this help.</source>
        <translation>打开菜单或对话框时按 F1 可查看相应的帮助；在主窗口中按 F1 则显示本帮助的目录。</translation>
    </message>
    <message>
        <source>The settings file OVEX.INI lives in the settings directory, normally ~/.config/orlavex. The window&apos;s place and size, the map features and the clocks are written when the program ends; the colours and the time zone when their dialogs are confirmed.</source>
        <translation>设置文件 OVEX.INI 位于设置目录中，通常为 ~/.config/orlavex。窗口的位置和大小、地图要素和时钟在程序退出时写入；颜色和时区则在各自的对话框被确认时写入。</translation>
    </message>
    <message>
        <source>How to Use Help</source>
        <translation>如何使用帮助</translation>
    </message>
    <message>
        <source>The help window shows one page at a time. Underlined words are links: click one to go to the page it names.</source>
        <translation>帮助窗口一次显示一页。带下划线的文字是链接：点击即可转到它所指的页面。</translation>
    </message>
    <message>
        <source>Back returns to the page you saw before. Contents shows the contents page of the help file you are reading. Close closes the help window; it also closes when the program that opened it ends.</source>
        <translation>“后退”返回您之前查看的页面。“目录”显示您正在阅读的帮助文件的目录页。“关闭”关闭帮助窗口；打开帮助窗口的程序退出时，帮助窗口也会关闭。</translation>
    </message>
    <message>
        <source>Press F1 in a program&apos;s dialog or open menu for help on it.</source>
        <translation>在程序的对话框或已打开的菜单中按 F1 可查看相应的帮助。</translation>
    </message>
    <message>
        <source>Twilight shows the night&apos;s edge as three bands of growing darkness between day and night: civil, nautical and astronomical twilight, where the sun stands up to 6°, 6° to 12° and 12° to 18° below the horizon. Each band is darkened a step more than the one before it, in even steps from the day towards the night mask of the [[200|Colors]] dialog; beyond them lies the night. With a night mask that does not darken the night at all, there is no twilight either.</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>“晨昏蒙影”将夜晚的边缘显示为昼夜之间逐渐变暗的三条带：民用、航海和天文晨昏蒙影，即太阳位于地平线以下 6° 以内、6° 到 12° 和 12° 到 18° 的区域。每条带都比前一条暗一级，从白天到[[200|颜色]]对话框中的夜间遮罩均匀递进；这些带之外就是黑夜。如果夜间遮罩完全不调暗黑夜，也就不会显示晨昏蒙影。</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>后退(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>目录(&amp;C)</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>关闭(&amp;L)</translation>
    </message>
    <message>
        <source>The help file %1 could not be found.</source>
        <translation>找不到帮助文件 %1。</translation>
    </message>
    <message>
        <source>Help - %1</source>
        <extracomment>The help window&apos;s title: %1 is the page&apos;s title.</extracomment>
        <translation>帮助 - %1</translation>
    </message>
    <message>
        <source>The help file %1 has no topic %2.</source>
        <translation>帮助文件 %1 中没有主题 %2。</translation>
    </message>
    <message>
        <source>The help file %1 has no contents page.</source>
        <translation>帮助文件 %1 中没有目录页。</translation>
    </message>
</context>
<context>
    <name>Manual</name>
    <message>
        <source>draw the Orla Vex map to a picture</source>
        <extracomment>The one-line summary of the manual page orlavex-render.1.in.</extracomment>
        <translation>将 Orla Vex 地图绘制为图片</translation>
    </message>
    <message>
        <source>world clock with a map of day and night</source>
        <extracomment>The one-line summary of the manual page orlavex.1.in.</extracomment>
        <translation>带昼夜地图的世界时钟</translation>
    </message>
</context>
<context>
    <name>MapDescription</name>
    <message>
        <source>%1 N</source>
        <extracomment>The latitude north or south of the equator, as a screen reader speaks the map: %1 is the degrees.</extracomment>
        <translation>北纬%1</translation>
    </message>
    <message>
        <source>%1 S</source>
        <translation>南纬%1</translation>
    </message>
    <message>
        <source>%1 E</source>
        <extracomment>The longitude east or west of Greenwich: %1 is the degrees.</extracomment>
        <translation>东经%1</translation>
    </message>
    <message>
        <source>%1 W</source>
        <translation>西经%1</translation>
    </message>
    <message>
        <source>The sun is overhead at %1, %2, and local midnight lies at %3 along the left and right edges.</source>
        <extracomment>The map as a screen reader speaks it: %1, %2 the sun&apos;s latitude and longitude, %3 the longitude of midnight.</extracomment>
        <translation>太阳直射点位于%1、%2，左右边缘所在的%3为当地午夜。</translation>
    </message>
    <message>
        <source>The sun is overhead at %1, %2, local midnight lies at %3 along the left and right edges, and the date line has %4 to its west and %5 to its east.</source>
        <extracomment>As above, with the dates either side of the date line: %4 the date to its west, %5 the one to its east.</extracomment>
        <translation>太阳直射点位于%1、%2，左右边缘所在的%3为当地午夜，日期变更线以西为%4，以东为%5。</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the cities the map marks: %1 the cities so far, %2 the next; the last one is joined by &quot; and &quot;.</extracomment>
        <translation>%1 和 %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>The map marks %1.</source>
        <extracomment>%1 the cities whose marks the map shows.</extracomment>
        <translation>地图上标出的城市：%1。</translation>
    </message>
</context>
<context>
    <name>MapOptDlg</name>
    <message>
        <source>No Features</source>
        <translation>全部隐藏</translation>
    </message>
    <message>
        <source>Cities</source>
        <translation>城市</translation>
    </message>
    <message>
        <source>Latitude / Longitude Lines</source>
        <translation>经纬线</translation>
    </message>
    <message>
        <source>International Borders</source>
        <translation>国界</translation>
    </message>
    <message>
        <source>International Dateline</source>
        <translation>国际日期变更线</translation>
    </message>
    <message>
        <source>Clocks</source>
        <translation>时钟</translation>
    </message>
    <message>
        <source>Twilight</source>
        <translation>晨昏蒙影</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Day of Week</source>
        <translation>星期</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Dateline</source>
        <translation>日期变更线</translation>
    </message>
    <message>
        <source>Map Features</source>
        <translation>地图要素</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Map Features...	CTRL+M</source>
        <extracomment>The shortcut after the tab stays CTRL+M.</extracomment>
        <translation>地图要素(&amp;M)...	CTRL+M</translation>
    </message>
    <message>
        <source>&amp;Colors...	CTRL+C</source>
        <extracomment>The shortcut after the tab stays CTRL+C.</extracomment>
        <translation>颜色(&amp;C)...	CTRL+C</translation>
    </message>
    <message>
        <source>&amp;Clocks...</source>
        <translation>时钟(&amp;C)...</translation>
    </message>
    <message>
        <source>Current Time &amp;Zone...</source>
        <translation>当前时区(&amp;Z)...</translation>
    </message>
    <message>
        <source>&amp;Set Date / Time...</source>
        <translation>设置日期/时间(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Contents	F1</source>
        <extracomment>The shortcut after the tab stays F1.</extracomment>
        <translation>目录(&amp;C)	F1</translation>
    </message>
    <message>
        <source>&amp;How to Use Help</source>
        <translation>如何使用帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About Orla Vex...</source>
        <translation>关于 Orla Vex(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>显示(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Time</source>
        <translation>时间(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
</context>
<context>
    <name>OneCityDlg</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>无(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Choose City</source>
        <translation>选择城市</translation>
    </message>
    <message>
        <source>Search for a city, a region or a country</source>
        <translation>搜索城市、地区或国家</translation>
    </message>
</context>
<context>
    <name>RenderHelp</name>
    <message>
        <source>Usage: orlavex-render [options]
Draws the Orla Vex main window offscreen, with the settings of the settings
directory, at a given size and moment, and saves its client area as a picture.

Options:
  --at &quot;YYYY-MM-DD HH:MM:SS&quot;  the computer&apos;s local wall-clock time to draw
                              (default: now)
  --size WxH                  the client area in pixels, each side 1 to 16384
                              (default 1280x800)
  --scale F                   device pixels per pixel, 1 to 4 (default 1): the
                              picture is F times the size, drawn as on a HiDPI
                              screen; at most 16384 pixels a side and 134217728
                              pixels in all
  --output FILE               the picture, in the format its suffix names
                              (default orlavex.png)
  --print-sun                 prints &quot;sun longitude=L declination=D seam=S&quot;;
                              fails when the clock strip leaves no map
  --print-clocks              prints one line per clock: slot, label, time text
                              and 1 when its city is on daylight-saving time,
                              separated by tabs
  -h, --help                  shows this help and exits
  -v, --version               shows the version and exits

Every option with a value also takes the form --option=value. A picture is
written when --output is given or when no --print-... option is. Exit status:
0 on success, 2 when an argument is wrong, 1 when the picture cannot be written
or there is no map for --print-sun.
</source>
        <extracomment>The whole of --help. Keep the option names, their values&apos; forms and the printed lines as they are, and every line within 80 columns.</extracomment>
        <translation>用法：orlavex-render [选项]
使用设置目录中的设置，按给定的大小和时刻在屏幕外绘制 Orla Vex 主窗口，
并将其客户区保存为图片。

选项：
  --at &quot;YYYY-MM-DD HH:MM:SS&quot;  要绘制的时刻，即计算机的本地时间
                              （默认：当前时间）
  --size WxH                  客户区大小（像素），每边 1 到 16384
                              （默认 1280x800）
  --scale F                   每像素对应的设备像素数，1 到 4（默认 1）：
                              图片为该大小的 F 倍，按 HiDPI 屏幕的方式绘制；
                              每边最多 16384 像素，总计最多 134217728 像素
  --output FILE               输出的图片，格式由其后缀决定
                              （默认 orlavex.png）
  --print-sun                 输出 &quot;sun longitude=L declination=D seam=S&quot;；
                              时钟栏占满窗口、没有地图时失败
  --print-clocks              每个时钟输出一行：槽位、标签、时间文本，以及
                              夏令时标志（城市处于夏令时为 1），以制表符分隔
  -h, --help                  显示此帮助并退出
  -v, --version               显示版本信息并退出

每个带值的选项也可以写成 --option=value 的形式。指定了 --output 或未指定任何
--print-... 选项时写出图片。退出状态：成功时为 0，参数错误时为 2，无法写出
图片或 --print-sun 没有地图时为 1。
</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>Sunday</source>
        <extracomment>Weekday on the map&apos;s date line. At most 13 characters.</extracomment>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>New Zealand Standard Time (UTC+12)</source>
        <extracomment>Time-zone name with its offset from UTC, as people write it. At most 39 characters.</extracomment>
        <translation>新西兰标准时间 (UTC+12)</translation>
    </message>
    <message>
        <source>Solomon Islands Time (UTC+11)</source>
        <translation>所罗门群岛时间 (UTC+11)</translation>
    </message>
    <message>
        <source>Chamorro Standard Time (UTC+10)</source>
        <translation>查莫罗标准时间 (UTC+10)</translation>
    </message>
    <message>
        <source>Australian Central Time (UTC+9:30)</source>
        <translation>澳大利亚中部时间 (UTC+9:30)</translation>
    </message>
    <message>
        <source>Japan Standard Time (UTC+9)</source>
        <translation>日本标准时间 (UTC+9)</translation>
    </message>
    <message>
        <source>Moluccas Time (UTC+8:30)</source>
        <translation>马鲁古群岛时间 (UTC+8:30)</translation>
    </message>
    <message>
        <source>China Standard Time (UTC+8)</source>
        <translation>中国标准时间 (UTC+8)</translation>
    </message>
    <message>
        <source>Java Time (UTC+7:30)</source>
        <translation>爪哇时间 (UTC+7:30)</translation>
    </message>
    <message>
        <source>Western Indonesia Time (UTC+7)</source>
        <translation>印度尼西亚西部时间 (UTC+7)</translation>
    </message>
    <message>
        <source>Myanmar Time (UTC+6:30)</source>
        <translation>缅甸时间 (UTC+6:30)</translation>
    </message>
    <message>
        <source>Omsk Time (UTC+6)</source>
        <translation>鄂木斯克时间 (UTC+6)</translation>
    </message>
    <message>
        <source>India Standard Time (UTC+5:30)</source>
        <translation>印度标准时间 (UTC+5:30)</translation>
    </message>
    <message>
        <source>Yekaterinburg Time (UTC+5)</source>
        <translation>叶卡捷琳堡时间 (UTC+5)</translation>
    </message>
    <message>
        <source>Afghanistan Time (UTC+4:30)</source>
        <translation>阿富汗时间 (UTC+4:30)</translation>
    </message>
    <message>
        <source>Samara Time (UTC+4)</source>
        <translation>萨马拉时间 (UTC+4)</translation>
    </message>
    <message>
        <source>Iran Standard Time (UTC+3:30)</source>
        <translation>伊朗标准时间 (UTC+3:30)</translation>
    </message>
    <message>
        <source>Arabia Standard Time (UTC+3)</source>
        <translation>阿拉伯标准时间 (UTC+3)</translation>
    </message>
    <message>
        <source>Eastern European Time (UTC+2)</source>
        <translation>东欧时间 (UTC+2)</translation>
    </message>
    <message>
        <source>Central European Time (UTC+1)</source>
        <translation>中欧时间 (UTC+1)</translation>
    </message>
    <message>
        <source>Greenwich Mean Time (UTC)</source>
        <translation>格林尼治标准时间 (UTC)</translation>
    </message>
    <message>
        <source>Cape Verde Time (UTC-1)</source>
        <translation>佛得角时间 (UTC-1)</translation>
    </message>
    <message>
        <source>Fernando de Noronha Time (UTC-2)</source>
        <translation>费尔南多-迪诺罗尼亚岛时间 (UTC-2)</translation>
    </message>
    <message>
        <source>Brasília Time (UTC-3)</source>
        <translation>巴西利亚时间 (UTC-3)</translation>
    </message>
    <message>
        <source>Newfoundland Standard Time (UTC-3:30)</source>
        <translation>纽芬兰标准时间 (UTC-3:30)</translation>
    </message>
    <message>
        <source>Atlantic Standard Time (UTC-4)</source>
        <translation>大西洋标准时间 (UTC-4)</translation>
    </message>
    <message>
        <source>Eastern Standard Time (UTC-5)</source>
        <translation>北美东部标准时间 (UTC-5)</translation>
    </message>
    <message>
        <source>Central Standard Time (UTC-6)</source>
        <translation>北美中部标准时间 (UTC-6)</translation>
    </message>
    <message>
        <source>Mountain Standard Time (UTC-7)</source>
        <translation>北美山地标准时间 (UTC-7)</translation>
    </message>
    <message>
        <source>Pacific Standard Time (UTC-8)</source>
        <translation>北美太平洋标准时间 (UTC-8)</translation>
    </message>
    <message>
        <source>Alaska Standard Time (UTC-9)</source>
        <translation>阿拉斯加标准时间 (UTC-9)</translation>
    </message>
    <message>
        <source>Hawaii-Aleutian Standard Time (UTC-10)</source>
        <translation>夏威夷-阿留申标准时间 (UTC-10)</translation>
    </message>
    <message>
        <source>Old Hawaii Time (UTC-10:30)</source>
        <translation>旧夏威夷时间 (UTC-10:30)</translation>
    </message>
    <message>
        <source>Samoa Standard Time (UTC-11)</source>
        <translation>萨摩亚标准时间 (UTC-11)</translation>
    </message>
    <message>
        <source>International Date Line West (UTC-12)</source>
        <translation>国际日期变更线西侧 (UTC-12)</translation>
    </message>
    <message>
        <source>This opens the system&apos;s date and time settings to change the date and time.</source>
        <extracomment>Set Date/Time warning. At most 79 characters.</extracomment>
        <translation>这将打开系统的日期和时间设置，以更改日期和时间。</translation>
    </message>
    <message>
        <source>Cannot start a date and time tool (tried %1). Set ORLAVEX_DATETIME_TOOL to the command line of the one to use.</source>
        <extracomment>%1 is the command, or the list of commands, tried. Keep ORLAVEX_DATETIME_TOOL as it is. At most 199 characters.</extracomment>
        <translation>无法启动日期和时间工具（已尝试 %1）。请将 ORLAVEX_DATETIME_TOOL 设置为要使用的工具的命令行。</translation>
    </message>
    <message>
        <source>No Timers Available - Program will terminate</source>
        <extracomment>At most 119 characters.</extracomment>
        <translation>没有可用的计时器 - 程序即将终止</translation>
    </message>
    <message>
        <source>Not enough memory to run Orla Vex.</source>
        <extracomment>At most 79 characters.</extracomment>
        <translation>内存不足，无法运行 Orla Vex。</translation>
    </message>
    <message>
        <source>Default</source>
        <extracomment>Daylight-saving choice of a clock: the city&apos;s own rule. At most 13 characters.</extracomment>
        <translation>默认</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>Daylight-saving choice of a clock: always on. At most 13 characters.</extracomment>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Daylight-saving choice of a clock: always off. At most 13 characters.</extracomment>
        <translation>否</translation>
    </message>
    <message>
        <source>Orla Vex cannot run on this version of the system.</source>
        <extracomment>At most 79 characters.</extracomment>
        <translation>Orla Vex 无法在此版本的系统上运行。</translation>
    </message>
</context>
<context>
    <name>TimeZoneDlg</name>
    <message>
        <source>&amp;Use the system&apos;s time zone</source>
        <translation>使用系统时区(&amp;U)</translation>
    </message>
    <message>
        <source>Daylight Savings Time</source>
        <translation>夏令时</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Select Your Time Zone:</source>
        <translation>选择您的时区：</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>时区</translation>
    </message>
</context>
</TS>
