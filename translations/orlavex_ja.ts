<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AboutDlg</name>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>Runs on %1.</source>
        <extracomment>%1 names the window-system library and its version.</extracomment>
        <translation>%1 で動作しています。</translation>
    </message>
    <message>
        <source>World clock for Linux</source>
        <translation>Linux 用の世界時計</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>A world map of day and night, with the time of cities.</source>
        <translation>昼と夜がわかる世界地図と、各都市の時刻。</translation>
    </message>
    <message>
        <source>Free software under the MIT licence.</source>
        <translation>MIT ライセンスのフリーソフトウェアです。</translation>
    </message>
    <message>
        <source>About Orla Vex</source>
        <translation>Orla Vex について</translation>
    </message>
</context>
<context>
    <name>AppStream</name>
    <message>
        <source>See day and night on a map of the world</source>
        <extracomment>The software centre&apos;s one-line summary.</extracomment>
        <translation>世界地図で昼と夜の地域を確認</translation>
    </message>
    <message>
        <source>Orla Vex is a world clock. Its window shows a map of the whole world on which the half of the earth that is in night is darkened, turned so that the sun stands in the middle and local midnight lies at the left and right edges. It repaints itself every 15 seconds.</source>
        <extracomment>A paragraph of the software centre&apos;s description.</extracomment>
        <translation>Orla Vex は世界時計です。ウィンドウには世界全体の地図が表示され、地球のうち夜になっている半分が暗く塗られます。地図は太陽が中央に来るようにずらして表示され、現地時刻の真夜中が左右の端に来ます。表示は 15 秒ごとに更新されます。</translation>
    </message>
    <message>
        <source>Along the bottom of the window a strip of up to twelve small clocks shows the local time of chosen cities, with their daylight-saving rules. The map can show national borders, latitude and longitude lines, and the international date line with the date on either side. All its data is built in; it needs no network.</source>
        <extracomment>A paragraph of the software centre&apos;s description.</extracomment>
        <translation>ウィンドウの下端には最大 12 個の小さな時計が並び、選んだ都市の現地時刻を夏時間の規則も含めて表示します。地図には国境、緯線と経線、そして国際日付変更線とその両側の日付を表示できます。必要なデータはすべて内蔵されているので、ネットワークは不要です。</translation>
    </message>
    <message>
        <source>clock</source>
        <extracomment>A search word of the software centre.</extracomment>
        <translation>時計</translation>
    </message>
    <message>
        <source>time zone</source>
        <extracomment>A search word of the software centre.</extracomment>
        <translation>タイムゾーン</translation>
    </message>
    <message>
        <source>world map</source>
        <extracomment>A search word of the software centre.</extracomment>
        <translation>世界地図</translation>
    </message>
</context>
<context>
    <name>CheckTimeDlg</name>
    <message>
        <source>Warning!  You may have changed the
system date and time.
Do you want to check them?</source>
        <extracomment>Three centred lines, each at most about 34 characters.</extracomment>
        <translation>警告: システムの日付と時刻が
変更された可能性があります。
日付と時刻を確認しますか?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>いいえ(&amp;N)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Date and Time Changed</source>
        <translation>日付と時刻の変更</translation>
    </message>
</context>
<context>
    <name>ClockDlg</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Daylight Savings</source>
        <translation>夏時間</translation>
    </message>
    <message>
        <source>City</source>
        <translation>都市</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>時計</translation>
    </message>
    <message>
        <source>Specify Clocks</source>
        <translation>時計の設定</translation>
    </message>
    <message>
        <source>Choose the city of clock %1</source>
        <extracomment>What a screen reader says of a clock row&apos;s button; %1 is the clock&apos;s number.</extracomment>
        <translation>時計 %1 の都市を選択</translation>
    </message>
    <message>
        <source>City of clock %1</source>
        <extracomment>What a screen reader says of a clock row&apos;s city text; %1 is the clock&apos;s number.</extracomment>
        <translation>時計 %1 の都市</translation>
    </message>
    <message>
        <source>Daylight saving time of clock %1</source>
        <extracomment>What a screen reader says of a clock row&apos;s list; %1 is the clock&apos;s number.</extracomment>
        <translation>時計 %1 の夏時間</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The city of a clock that has none. The settings file keeps the English word whatever is shown.</extracomment>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>ColorDlg</name>
    <message>
        <source>Text Background</source>
        <translation>文字の背景</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>昼</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>夜</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Day intensity, from 0 (dark) at the top to 255 (bright) at the bottom</source>
        <translation>昼の明るさ。上端が 0 (暗い)、下端が 255 (明るい)</translation>
    </message>
    <message>
        <source>Night mask, from 0 (black) at the top to 255 (no shading) at the bottom</source>
        <translation>夜のマスク。上端が 0 (黒)、下端が 255 (陰なし)</translation>
    </message>
    <message>
        <source>Preview: sea and land by day on the left (day intensity %1 of 255), by night on the right (night mask %2, night intensity %3)</source>
        <extracomment>What a screen reader says of the preview: %1 is the day intensity, %2 the night mask, %3 the night intensity.</extracomment>
        <translation>プレビュー: 左は昼の海と陸 (昼の明るさ %1/255)、右は夜の海と陸 (夜のマスク %2、夜の明るさ %3)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Orla Vex, a world clock: a map of day and night and the time of chosen cities.</source>
        <translation>Orla Vex は世界時計です。昼と夜の地図と、選んだ都市の時刻を表示します。</translation>
    </message>
    <message>
        <source>  ORLAVEX_DATETIME_TOOL  The command line that Time, Set Date / Time starts
                         instead of the desktop&apos;s date-and-time settings.
  ORLAVEX_HELP_PATH      Folders, separated by colons, searched first for
                         the help files.
</source>
        <extracomment>The environment variables of --help. Keep the variables&apos; names, and each line within 80 columns.</extracomment>
        <translation>  ORLAVEX_DATETIME_TOOL  「時刻」メニューの「日付と時刻の設定」が、デスクトップ
                         の日付と時刻の設定の代わりに起動するコマンドライン。
  ORLAVEX_HELP_PATH      ヘルプファイルを最初に探すフォルダー。コロンで区切って
                         複数指定できます。
</translation>
    </message>
    <message>
        <source>Usage: %1 [--help] [--version]</source>
        <translation>使い方: %1 [--help] [--version]</translation>
    </message>
    <message>
        <source>Options:
  -h, --help     Shows this help and exits.
  -v, --version  Shows the version and exits.
</source>
        <extracomment>Keep the option names as they are, and each line within 80 columns.</extracomment>
        <translation>オプション:
  -h, --help     このヘルプを表示して終了します。
  -v, --version  バージョンを表示して終了します。
</translation>
    </message>
    <message>
        <source>Environment:</source>
        <translation>環境変数:</translation>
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
        <translation>世界時計</translation>
    </message>
    <message>
        <source>See where it is day and night on a map of the world, and the time of chosen cities</source>
        <extracomment>The desktop entry&apos;s Comment.</extracomment>
        <translation>世界地図で昼と夜の地域を確かめ、選んだ都市の時刻を表示します</translation>
    </message>
    <message>
        <source>clock;time;time zone;world;map;night;sun;daylight;</source>
        <extracomment>The desktop entry&apos;s Keywords. Search words separated by semicolons, with one at the end.</extracomment>
        <translation>時計;時刻;タイムゾーン;世界;地図;夜;太陽;昼;世界時計;時差;</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Orla Vex Help</source>
        <translation>Orla Vex ヘルプ</translation>
    </message>
    <message>
        <source>Orla Vex shows a map of the whole world with the part of the earth that is in night darkened. The map is turned so that the sun stands in the middle of the window: local midnight lies at its left and right edges. It repaints itself every 15 seconds and whenever the system time, the window size or the regional settings change.</source>
        <translation>Orla Vex は世界全体の地図を表示し、地球のうち夜になっている部分を暗くします。地図は太陽がウィンドウの中央に来るようにずらして表示され、現地時刻の真夜中がウィンドウの左右の端に来ます。表示は 15 秒ごとに更新されるほか、システムの時刻、ウィンドウのサイズ、地域の設定が変わったときにも更新されます。</translation>
    </message>
    <message>
        <source>Along the bottom of the window a strip of up to twelve clocks shows the local time of chosen cities. A small white oval at the top right of a clock means that its city is on daylight-saving time.</source>
        <translation>ウィンドウの下端には最大 12 個の時計が並び、選んだ都市の現地時刻を表示します。時計の右上にある小さな白い楕円は、その都市が夏時間であることを示します。</translation>
    </message>
    <message>
        <source>Menus: [[302|File]], [[303|Display]], [[301|Time]], [[300|Help]].</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>メニュー: [[302|ファイル]]、[[303|表示]]、[[301|時刻]]、[[300|ヘルプ]]。</translation>
    </message>
    <message>
        <source>Dialogs: [[100|Map Features]], [[200|Colors]], [[202|Clocks]], [[105|Choose City]], [[203|Time Zone]], [[204|Date and Time Changed]].</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>ダイアログ: [[100|地図の表示項目]]、[[200|色]]、[[202|時計]]、[[105|都市の選択]]、[[203|タイムゾーン]]、[[204|日付と時刻の変更]]。</translation>
    </message>
    <message>
        <source>Settings are kept in OVEX.INI in the settings directory and restored at the next start: see [[400|Using Orla Vex]].</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>設定は設定ディレクトリの OVEX.INI に保存され、次回の起動時に復元されます。[[400|Orla Vex の使い方]]を参照してください。</translation>
    </message>
    <message>
        <source>Map Features</source>
        <translation>地図の表示項目</translation>
    </message>
    <message>
        <source>The Map Features dialog switches the map&apos;s features on and off: latitude and longitude lines, international borders, the international date line and the clock strip.</source>
        <translation>「地図の表示項目」ダイアログでは、緯線と経線、国境、国際日付変更線、時計の列といった地図の要素の表示・非表示を切り替えます。</translation>
    </message>
    <message>
        <source>With the date line switched on, a label stands on either side of it at the top of the map. Choose Date to show the calendar date that holds on each side, or Day of Week to show the weekday.</source>
        <translation>日付変更線を表示すると、地図の上端で日付変更線の両側にラベルが表示されます。それぞれの側の日付を表示するには「日付」を、曜日を表示するには「曜日」を選びます。</translation>
    </message>
    <message>
        <source>Cities marks the city of every clock on the map: a small white dot at the city&apos;s place with the clock&apos;s label beside it, drawn over the night so that it is never darkened, and on a dark box when Text Background is set in the Colors dialog. A label goes to the right of its dot, or to the left, above or below it where that is taken or would leave the map; a label with no room anywhere is left out, and its dot still shows. The marks follow the turn of the map: a city at the left or right edge is shown whole at the edge where it stands.</source>
        <translation>「都市」をオンにすると、各時計の都市が地図上に示されます。都市の位置に小さな白い点が描かれ、その横に時計のラベルが表示されます。これらは夜の部分の上に描かれるので暗くなることはなく、「色」ダイアログで「文字の背景」をオンにすると、ラベルは暗いボックスの上に表示されます。ラベルは点の右側に置かれますが、そこがふさがっている場合や地図からはみ出す場合は、点の左、上、または下に置かれます。どこにも置く場所がないラベルは省略されますが、点は表示されたままです。印は地図の表示位置に合わせて移動します。左端または右端にある都市は、その都市がある側の端に欠けることなく表示されます。</translation>
    </message>
    <message>
        <source>No Features hides every feature and the clocks at once; the other switches are then disabled. OK redraws the map with the new choices; Cancel leaves everything as it was. The choices are saved when the program ends.</source>
        <translation>「すべて非表示」をオンにすると、すべての要素と時計がまとめて非表示になり、ほかのスイッチは無効になります。「OK」を押すと新しい選択で地図が描き直され、「キャンセル」を押すとすべて元のままになります。選択内容はプログラムの終了時に保存されます。</translation>
    </message>
    <message>
        <source>Choose City</source>
        <translation>都市の選択</translation>
    </message>
    <message>
        <source>The Choose City dialog lists the cities whose time a clock can show: the cities of the world of 15,000 people or more, every capital, and a city for every time zone. Type in the search field above the list to find a city by its name, its region or its country; letter case and accents do not matter. The list shows the best matches first, names that begin with what you typed before the others, larger places first, and the first match is selected, so Enter gives it to the clock; the Down key moves into the list. Select a city and choose OK to give it to the clock, or choose None to take the clock away. Cancel leaves the clock as it was. The clock shows the city&apos;s name up to its first comma.</source>
        <translation>「都市の選択」ダイアログには、時計に時刻を表示できる都市が一覧表示されます。人口 15,000 人以上の世界の都市、すべての首都、そして各タイムゾーンに 1 つずつの都市です。一覧の上の検索欄に入力すると、都市を名前、地域、国で探せます。大文字と小文字の違いやアクセント記号の有無は区別されません。一覧では、よく一致するもの、入力した文字で始まる名前、規模の大きい場所の順に並び、最初の候補が選択されるので、Enter キーを押すとその都市が時計に設定されます。下矢印キーで一覧に移動します。都市を選んで「OK」を押すと時計に設定され、「なし」を押すと時計が取り除かれます。「キャンセル」を押すと時計は元のままです。時計には、都市名のうち最初のコンマまでが表示されます。</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>色</translation>
    </message>
    <message>
        <source>The Color dialog sets the brightness of the map by day and the darkness of the night.</source>
        <translation>「色」ダイアログでは、昼の地図の明るさと夜の暗さを設定します。</translation>
    </message>
    <message>
        <source>The left scroll bar sets the day intensity: the sea, the lakes and the land are drawn in blue and green of that brightness. The right scroll bar sets the night mask: the higher it is, the less the night darkens the map. The preview between them shows the sea and land by day and by night as you move the bars.</source>
        <translation>左のスクロールバーで昼の明るさを設定します。海、湖、陸地がその明るさの青と緑で描かれます。右のスクロールバーで夜のマスクを設定します。値が大きいほど、夜の部分が暗くなりにくくなります。2 つのバーの間にあるプレビューには、バーの動きに合わせて昼と夜の海と陸が表示されます。</translation>
    </message>
    <message>
        <source>From the keyboard: Tab moves from one bar to the other; the arrow keys move a bar by one, Page Up and Page Down by ten, Home and End to 0 and 255.</source>
        <translation>キーボードでは、Tab キーでもう一方のバーに移動します。矢印キーでバーを 1 ずつ、Page Up キーと Page Down キーで 10 ずつ動かし、Home キーと End キーで 0 と 255 に移動します。</translation>
    </message>
    <message>
        <source>Text Background puts the date-line labels and the title on dark boxes, so that they stay readable on light colours. OK applies and saves the colours at once.</source>
        <translation>「文字の背景」をオンにすると、日付変更線のラベルとタイトルが暗いボックスの上に表示され、明るい色でも読みやすくなります。「OK」を押すと色がすぐに適用され、保存されます。</translation>
    </message>
    <message>
        <source>Clocks</source>
        <translation>時計</translation>
    </message>
    <message>
        <source>The Specify Clocks dialog chooses the cities of the twelve clocks along the bottom of the window.</source>
        <translation>「時計の設定」ダイアログでは、ウィンドウの下端に並ぶ 12 個の時計の都市を選びます。</translation>
    </message>
    <message>
        <source>Each row is one clock. Its button opens [[105|Choose City]] to pick the clock&apos;s city, or to clear it. The drop-down list beside it decides how the clock treats daylight-saving time: Default follows the city&apos;s own rule, Yes always adds an hour, No never does.</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>各行が 1 つの時計です。行のボタンを押すと[[105|都市の選択]]が開き、時計の都市を選んだり解除したりできます。その横のドロップダウンリストでは、時計が夏時間をどう扱うかを決めます。「既定」はその都市の規則に従い、「はい」は常に 1 時間進め、「いいえ」は進めません。</translation>
    </message>
    <message>
        <source>OK takes the new cities; the clocks are saved when the program ends. A clock whose city is None is not shown.</source>
        <translation>「OK」を押すと新しい都市が設定されます。時計はプログラムの終了時に保存されます。都市が「なし」の時計は表示されません。</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>タイムゾーン</translation>
    </message>
    <message>
        <source>The Time Zone dialog tells Orla Vex how to read the computer&apos;s clock. With Use the system&apos;s time zone ticked, as it is until you state a zone yourself, the program takes the exact time from the system, so the night and every clock are right in any zone and across every change to and from summer time; the list and Daylight Savings Time are then greyed and show the zone of the list nearest the system&apos;s, and whether the system is on summer time. Choose OK with the box ticked to go back to the system&apos;s time zone after you had chosen one of your own.</source>
        <translation>「タイムゾーン」ダイアログでは、コンピューターの時計をどう読み取るかを Orla Vex に指示します。「システムのタイムゾーンを使用」がオンのとき (自分でタイムゾーンを指定するまではオンです)、プログラムは正確な時刻をシステムから取得するので、どのタイムゾーンでも、夏時間の開始や終了をまたいでも、夜の部分とすべての時計が正しく表示されます。このとき一覧と「夏時間」は灰色表示になり、システムのタイムゾーンに最も近い一覧のタイムゾーンと、システムが夏時間かどうかを示します。自分でタイムゾーンを選んだ後でシステムのタイムゾーンに戻すには、このボックスをオンにして「OK」を押します。</translation>
    </message>
    <message>
        <source>To state the zone yourself, clear the box, select the zone the computer&apos;s clock keeps, tick Daylight Savings Time while that clock is on summer time, and choose OK. The program then works out every time from the computer&apos;s clock and these two settings, so they must be right for the night and the clocks to be right, and you must tick or clear the box yourself when summer time begins or ends. The settings are saved at once.</source>
        <translation>タイムゾーンを自分で指定するには、このボックスをオフにし、コンピューターの時計が従っているタイムゾーンを選び、その時計が夏時間の間は「夏時間」をオンにして、「OK」を押します。するとプログラムはコンピューターの時計とこの 2 つの設定からすべての時刻を計算するため、夜の部分と時計を正しく表示するにはこれらの設定が正しくなければなりません。また、夏時間が始まるときと終わるときには、自分でボックスをオンまたはオフにする必要があります。設定はすぐに保存されます。</translation>
    </message>
    <message>
        <source>Date and Time Changed</source>
        <translation>日付と時刻の変更</translation>
    </message>
    <message>
        <source>You started the system&apos;s date and time settings during this run. Choose Yes to open them once more and check the date and time, or No to end the program without them.</source>
        <translation>今回の実行中に、システムの日付と時刻の設定を起動しました。「はい」を選ぶともう一度設定を開いて日付と時刻を確認でき、「いいえ」を選ぶと設定を開かずにプログラムを終了します。</translation>
    </message>
    <message>
        <source>Help menu</source>
        <translation>「ヘルプ」メニュー</translation>
    </message>
    <message>
        <source>Contents shows the contents of this help. How to Use Help explains the help window. About Orla Vex shows the program&apos;s name and version.</source>
        <translation>「目次」はこのヘルプの目次を表示します。「ヘルプの使い方」はヘルプウィンドウの使い方を説明します。「Orla Vex について」はプログラムの名前とバージョンを表示します。</translation>
    </message>
    <message>
        <source>Time menu</source>
        <translation>「時刻」メニュー</translation>
    </message>
    <message>
        <source>Clocks chooses the cities of the clocks ([[202|Clocks]]). Current Time Zone tells the program which zone the computer&apos;s clock keeps ([[203|Time Zone]]). Set Date / Time opens the system&apos;s date and time settings, after a warning.</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>「時計」では時計の都市を選びます ([[202|時計]])。「現在のタイムゾーン」では、コンピューターの時計が従っているタイムゾーンをプログラムに指示します ([[203|タイムゾーン]])。「日付と時刻の設定」は、警告を表示した後でシステムの日付と時刻の設定を開きます。</translation>
    </message>
    <message>
        <source>File menu</source>
        <translation>「ファイル」メニュー</translation>
    </message>
    <message>
        <source>Exit ends Orla Vex. The window&apos;s place and size, the map features and the clocks are saved for the next start.</source>
        <translation>「終了」で Orla Vex を終了します。ウィンドウの位置とサイズ、地図の表示項目、時計は次回の起動のために保存されます。</translation>
    </message>
    <message>
        <source>Display menu</source>
        <translation>「表示」メニュー</translation>
    </message>
    <message>
        <source>Map Features (Ctrl+M or Enter) switches the map&apos;s lines, borders, date line and clocks on and off ([[100|Map Features]]). Colors (Ctrl+C) sets the day and night colours ([[200|Colors]]).</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>「地図の表示項目」(Ctrl+M または Enter) では、地図の線、国境、日付変更線、時計の表示・非表示を切り替えます ([[100|地図の表示項目]])。「色」(Ctrl+C) では昼と夜の色を設定します ([[200|色]])。</translation>
    </message>
    <message>
        <source>Using Orla Vex</source>
        <translation>Orla Vex の使い方</translation>
    </message>
    <message>
        <source>Press F1 while a menu or a dialog is open for help on it; F1 in the main window shows the contents of this help.</source>
        <translation>メニューやダイアログが開いているときに F1 キーを押すと、そのヘルプが表示されます。メインウィンドウで F1 キーを押すと、このヘルプの目次が表示されます。</translation>
    </message>
    <message>
        <source>The settings file OVEX.INI lives in the settings directory, normally ~/.config/orlavex. The window&apos;s place and size, the map features and the clocks are written when the program ends; the colours and the time zone when their dialogs are confirmed.</source>
        <translation>設定ファイル OVEX.INI は設定ディレクトリ (通常は ~/.config/orlavex) にあります。ウィンドウの位置とサイズ、地図の表示項目、時計はプログラムの終了時に書き込まれ、色とタイムゾーンはそれぞれのダイアログで確定したときに書き込まれます。</translation>
    </message>
    <message>
        <source>How to Use Help</source>
        <translation>ヘルプの使い方</translation>
    </message>
    <message>
        <source>The help window shows one page at a time. Underlined words are links: click one to go to the page it names.</source>
        <translation>ヘルプウィンドウには一度に 1 ページが表示されます。下線の付いた語はリンクです。クリックすると、その語が示すページに移動します。</translation>
    </message>
    <message>
        <source>Back returns to the page you saw before. Contents shows the contents page of the help file you are reading. Close closes the help window; it also closes when the program that opened it ends.</source>
        <translation>「戻る」で直前に見ていたページに戻ります。「目次」で、読んでいるヘルプファイルの目次ページを表示します。「閉じる」でヘルプウィンドウを閉じます。ヘルプウィンドウは、それを開いたプログラムが終了したときにも閉じます。</translation>
    </message>
    <message>
        <source>Press F1 in a program&apos;s dialog or open menu for help on it.</source>
        <translation>プログラムのダイアログや開いているメニューで F1 キーを押すと、そのヘルプが表示されます。</translation>
    </message>
    <message>
        <source>Twilight shows the night&apos;s edge as three bands of growing darkness between day and night: civil, nautical and astronomical twilight, where the sun stands up to 6°, 6° to 12° and 12° to 18° below the horizon. Each band is darkened a step more than the one before it, in even steps from the day towards the night mask of the [[200|Colors]] dialog; beyond them lies the night. With a night mask that does not darken the night at all, there is no twilight either.</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>「薄明」をオンにすると、夜の縁が、昼と夜の間で次第に暗くなる 3 本の帯として表示されます。太陽が地平線の下 6° までにある市民薄明、6°～12° の航海薄明、12°～18° の天文薄明です。各帯は 1 つ前の帯より 1 段階ずつ暗くなり、昼から [[200|色]] ダイアログの夜のマスクまで均等な段階で暗さが増します。その先が夜です。夜をまったく暗くしない夜のマスクでは、薄明も表示されません。</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>戻る(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>目次(&amp;C)</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>閉じる(&amp;L)</translation>
    </message>
    <message>
        <source>The help file %1 could not be found.</source>
        <translation>ヘルプファイル %1 が見つかりませんでした。</translation>
    </message>
    <message>
        <source>Help - %1</source>
        <extracomment>The help window&apos;s title: %1 is the page&apos;s title.</extracomment>
        <translation>ヘルプ - %1</translation>
    </message>
    <message>
        <source>The help file %1 has no topic %2.</source>
        <translation>ヘルプファイル %1 にトピック %2 がありません。</translation>
    </message>
    <message>
        <source>The help file %1 has no contents page.</source>
        <translation>ヘルプファイル %1 に目次ページがありません。</translation>
    </message>
</context>
<context>
    <name>Manual</name>
    <message>
        <source>draw the Orla Vex map to a picture</source>
        <extracomment>The one-line summary of the manual page orlavex-render.1.in.</extracomment>
        <translation>Orla Vex の地図を画像に描画する</translation>
    </message>
    <message>
        <source>world clock with a map of day and night</source>
        <extracomment>The one-line summary of the manual page orlavex.1.in.</extracomment>
        <translation>昼と夜の地図を表示する世界時計</translation>
    </message>
</context>
<context>
    <name>MapDescription</name>
    <message>
        <source>%1 N</source>
        <extracomment>The latitude north or south of the equator, as a screen reader speaks the map: %1 is the degrees.</extracomment>
        <translation>北緯%1</translation>
    </message>
    <message>
        <source>%1 S</source>
        <translation>南緯%1</translation>
    </message>
    <message>
        <source>%1 E</source>
        <extracomment>The longitude east or west of Greenwich: %1 is the degrees.</extracomment>
        <translation>東経%1</translation>
    </message>
    <message>
        <source>%1 W</source>
        <translation>西経%1</translation>
    </message>
    <message>
        <source>The sun is overhead at %1, %2, and local midnight lies at %3 along the left and right edges.</source>
        <extracomment>The map as a screen reader speaks it: %1, %2 the sun&apos;s latitude and longitude, %3 the longitude of midnight.</extracomment>
        <translation>太陽は%1、%2の真上にあり、左右の端にあたる%3が現地時刻の真夜中です。</translation>
    </message>
    <message>
        <source>The sun is overhead at %1, %2, local midnight lies at %3 along the left and right edges, and the date line has %4 to its west and %5 to its east.</source>
        <extracomment>As above, with the dates either side of the date line: %4 the date to its west, %5 the one to its east.</extracomment>
        <translation>太陽は%1、%2の真上にあり、左右の端にあたる%3が現地時刻の真夜中で、日付変更線の西側は%4、東側は%5です。</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the cities the map marks: %1 the cities so far, %2 the next; the last one is joined by &quot; and &quot;.</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>The map marks %1.</source>
        <extracomment>%1 the cities whose marks the map shows.</extracomment>
        <translation>地図に表示されている都市: %1。</translation>
    </message>
</context>
<context>
    <name>MapOptDlg</name>
    <message>
        <source>No Features</source>
        <translation>すべて非表示</translation>
    </message>
    <message>
        <source>Cities</source>
        <translation>都市</translation>
    </message>
    <message>
        <source>Latitude / Longitude Lines</source>
        <translation>緯線・経線</translation>
    </message>
    <message>
        <source>International Borders</source>
        <translation>国境</translation>
    </message>
    <message>
        <source>International Dateline</source>
        <translation>国際日付変更線</translation>
    </message>
    <message>
        <source>Clocks</source>
        <translation>時計</translation>
    </message>
    <message>
        <source>Twilight</source>
        <translation>薄明</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Day of Week</source>
        <translation>曜日</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Dateline</source>
        <translation>日付変更線</translation>
    </message>
    <message>
        <source>Map Features</source>
        <translation>地図の表示項目</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Map Features...	CTRL+M</source>
        <extracomment>The shortcut after the tab stays CTRL+M.</extracomment>
        <translation>地図の表示項目(&amp;M)...	CTRL+M</translation>
    </message>
    <message>
        <source>&amp;Colors...	CTRL+C</source>
        <extracomment>The shortcut after the tab stays CTRL+C.</extracomment>
        <translation>色(&amp;C)...	CTRL+C</translation>
    </message>
    <message>
        <source>&amp;Clocks...</source>
        <translation>時計(&amp;C)...</translation>
    </message>
    <message>
        <source>Current Time &amp;Zone...</source>
        <translation>現在のタイムゾーン(&amp;Z)...</translation>
    </message>
    <message>
        <source>&amp;Set Date / Time...</source>
        <translation>日付と時刻の設定(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Contents	F1</source>
        <extracomment>The shortcut after the tab stays F1.</extracomment>
        <translation>目次(&amp;C)	F1</translation>
    </message>
    <message>
        <source>&amp;How to Use Help</source>
        <translation>ヘルプの使い方(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About Orla Vex...</source>
        <translation>Orla Vex について(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>表示(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Time</source>
        <translation>時刻(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
</context>
<context>
    <name>OneCityDlg</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>なし(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Choose City</source>
        <translation>都市の選択</translation>
    </message>
    <message>
        <source>Search for a city, a region or a country</source>
        <translation>都市、地域、国を検索</translation>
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
        <translation>使い方: orlavex-render [オプション]
Orla Vex のメインウィンドウを、設定ディレクトリの設定を使い、指定のサイズと
時刻で画面外に描画して、そのクライアント領域を画像として保存します。

オプション:
  --at &quot;YYYY-MM-DD HH:MM:SS&quot;  描画する時刻。コンピューターの現地時刻で指定
                              (既定: 現在)
  --size WxH                  クライアント領域のピクセル数。各辺 1～16384
                              (既定 1280x800)
  --scale F                   1 ピクセルあたりのデバイスピクセル数。1～4
                              (既定 1)。画像は F 倍の大きさになり、HiDPI
                              画面と同じように描画される。1 辺は最大 16384
                              ピクセル、全体で最大 134217728 ピクセル
  --output FILE               出力する画像。形式は拡張子で決まる
                              (既定 orlavex.png)
  --print-sun                 &quot;sun longitude=L declination=D seam=S&quot; を出力。
                              時計の列で地図の領域がなくなる場合は失敗する
  --print-clocks              時計ごとに 1 行を出力する。スロット、ラベル、
                              時刻の文字列、都市が夏時間なら 1 を、タブで
                              区切って並べる
  -h, --help                  このヘルプを表示して終了する
  -v, --version               バージョンを表示して終了する

値を取るオプションは、すべて --option=value の形でも指定できます。画像は
--output を指定したとき、または --print-... オプションを 1 つも指定しなかった
ときに書き出されます。終了ステータス: 成功時は 0、引数が誤っているときは 2、
画像を書き出せないとき、または --print-sun で地図がないときは 1。
</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>Sunday</source>
        <extracomment>Weekday on the map&apos;s date line. At most 13 characters.</extracomment>
        <translation>日曜日</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>月曜日</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>火曜日</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>水曜日</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>木曜日</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>金曜日</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>土曜日</translation>
    </message>
    <message>
        <source>New Zealand Standard Time (UTC+12)</source>
        <extracomment>Time-zone name with its offset from UTC, as people write it. At most 39 characters.</extracomment>
        <translation>ニュージーランド標準時 (UTC+12)</translation>
    </message>
    <message>
        <source>Solomon Islands Time (UTC+11)</source>
        <translation>ソロモン諸島時間 (UTC+11)</translation>
    </message>
    <message>
        <source>Chamorro Standard Time (UTC+10)</source>
        <translation>チャモロ標準時 (UTC+10)</translation>
    </message>
    <message>
        <source>Australian Central Time (UTC+9:30)</source>
        <translation>オーストラリア中部時間 (UTC+9:30)</translation>
    </message>
    <message>
        <source>Japan Standard Time (UTC+9)</source>
        <translation>日本標準時 (UTC+9)</translation>
    </message>
    <message>
        <source>Moluccas Time (UTC+8:30)</source>
        <translation>モルッカ諸島時間 (UTC+8:30)</translation>
    </message>
    <message>
        <source>China Standard Time (UTC+8)</source>
        <translation>中国標準時 (UTC+8)</translation>
    </message>
    <message>
        <source>Java Time (UTC+7:30)</source>
        <translation>ジャワ時間 (UTC+7:30)</translation>
    </message>
    <message>
        <source>Western Indonesia Time (UTC+7)</source>
        <translation>インドネシア西部時間 (UTC+7)</translation>
    </message>
    <message>
        <source>Myanmar Time (UTC+6:30)</source>
        <translation>ミャンマー時間 (UTC+6:30)</translation>
    </message>
    <message>
        <source>Omsk Time (UTC+6)</source>
        <translation>オムスク時間 (UTC+6)</translation>
    </message>
    <message>
        <source>India Standard Time (UTC+5:30)</source>
        <translation>インド標準時 (UTC+5:30)</translation>
    </message>
    <message>
        <source>Yekaterinburg Time (UTC+5)</source>
        <translation>エカテリンブルク時間 (UTC+5)</translation>
    </message>
    <message>
        <source>Afghanistan Time (UTC+4:30)</source>
        <translation>アフガニスタン時間 (UTC+4:30)</translation>
    </message>
    <message>
        <source>Samara Time (UTC+4)</source>
        <translation>サマラ時間 (UTC+4)</translation>
    </message>
    <message>
        <source>Iran Standard Time (UTC+3:30)</source>
        <translation>イラン標準時 (UTC+3:30)</translation>
    </message>
    <message>
        <source>Arabia Standard Time (UTC+3)</source>
        <translation>アラビア標準時 (UTC+3)</translation>
    </message>
    <message>
        <source>Eastern European Time (UTC+2)</source>
        <translation>東ヨーロッパ時間 (UTC+2)</translation>
    </message>
    <message>
        <source>Central European Time (UTC+1)</source>
        <translation>中央ヨーロッパ時間 (UTC+1)</translation>
    </message>
    <message>
        <source>Greenwich Mean Time (UTC)</source>
        <translation>グリニッジ標準時 (UTC)</translation>
    </message>
    <message>
        <source>Cape Verde Time (UTC-1)</source>
        <translation>カーボベルデ時間 (UTC-1)</translation>
    </message>
    <message>
        <source>Fernando de Noronha Time (UTC-2)</source>
        <translation>フェルナンド・デ・ノローニャ時間 (UTC-2)</translation>
    </message>
    <message>
        <source>Brasília Time (UTC-3)</source>
        <translation>ブラジリア時間 (UTC-3)</translation>
    </message>
    <message>
        <source>Newfoundland Standard Time (UTC-3:30)</source>
        <translation>ニューファンドランド標準時 (UTC-3:30)</translation>
    </message>
    <message>
        <source>Atlantic Standard Time (UTC-4)</source>
        <translation>大西洋標準時 (UTC-4)</translation>
    </message>
    <message>
        <source>Eastern Standard Time (UTC-5)</source>
        <translation>アメリカ東部標準時 (UTC-5)</translation>
    </message>
    <message>
        <source>Central Standard Time (UTC-6)</source>
        <translation>アメリカ中部標準時 (UTC-6)</translation>
    </message>
    <message>
        <source>Mountain Standard Time (UTC-7)</source>
        <translation>アメリカ山地標準時 (UTC-7)</translation>
    </message>
    <message>
        <source>Pacific Standard Time (UTC-8)</source>
        <translation>アメリカ太平洋標準時 (UTC-8)</translation>
    </message>
    <message>
        <source>Alaska Standard Time (UTC-9)</source>
        <translation>アラスカ標準時 (UTC-9)</translation>
    </message>
    <message>
        <source>Hawaii-Aleutian Standard Time (UTC-10)</source>
        <translation>ハワイ・アリューシャン標準時 (UTC-10)</translation>
    </message>
    <message>
        <source>Old Hawaii Time (UTC-10:30)</source>
        <translation>旧ハワイ時間 (UTC-10:30)</translation>
    </message>
    <message>
        <source>Samoa Standard Time (UTC-11)</source>
        <translation>サモア標準時 (UTC-11)</translation>
    </message>
    <message>
        <source>International Date Line West (UTC-12)</source>
        <translation>日付変更線西側 (UTC-12)</translation>
    </message>
    <message>
        <source>This opens the system&apos;s date and time settings to change the date and time.</source>
        <extracomment>Set Date/Time warning. At most 79 characters.</extracomment>
        <translation>日付と時刻を変更するために、システムの日付と時刻の設定を開きます。</translation>
    </message>
    <message>
        <source>Cannot start a date and time tool (tried %1). Set ORLAVEX_DATETIME_TOOL to the command line of the one to use.</source>
        <extracomment>%1 is the command, or the list of commands, tried. Keep ORLAVEX_DATETIME_TOOL as it is. At most 199 characters.</extracomment>
        <translation>日付と時刻の設定ツールを起動できません (試したコマンド: %1)。使用するツールのコマンドラインを ORLAVEX_DATETIME_TOOL に設定してください。</translation>
    </message>
    <message>
        <source>No Timers Available - Program will terminate</source>
        <extracomment>At most 119 characters.</extracomment>
        <translation>使用できるタイマーがありません。プログラムを終了します</translation>
    </message>
    <message>
        <source>Not enough memory to run Orla Vex.</source>
        <extracomment>At most 79 characters.</extracomment>
        <translation>Orla Vex を実行するためのメモリが足りません。</translation>
    </message>
    <message>
        <source>Default</source>
        <extracomment>Daylight-saving choice of a clock: the city&apos;s own rule. At most 13 characters.</extracomment>
        <translation>既定</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>Daylight-saving choice of a clock: always on. At most 13 characters.</extracomment>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Daylight-saving choice of a clock: always off. At most 13 characters.</extracomment>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Orla Vex cannot run on this version of the system.</source>
        <extracomment>At most 79 characters.</extracomment>
        <translation>Orla Vex はこのバージョンのシステムでは動作しません。</translation>
    </message>
</context>
<context>
    <name>TimeZoneDlg</name>
    <message>
        <source>&amp;Use the system&apos;s time zone</source>
        <translation>システムのタイムゾーンを使用(&amp;U)</translation>
    </message>
    <message>
        <source>Daylight Savings Time</source>
        <translation>夏時間</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Select Your Time Zone:</source>
        <translation>タイムゾーンを選択:</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>タイムゾーン</translation>
    </message>
</context>
</TS>
