<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>AboutDlg</name>
    <message>
        <source>Version %1</source>
        <translation>버전 %1</translation>
    </message>
    <message>
        <source>Runs on %1.</source>
        <extracomment>%1 names the window-system library and its version.</extracomment>
        <translation>%1에서 실행 중입니다.</translation>
    </message>
    <message>
        <source>World clock for Linux</source>
        <translation>Linux용 세계 시계</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>A world map of day and night, with the time of cities.</source>
        <translation>낮과 밤을 보여 주는 세계 지도와 도시별 시각.</translation>
    </message>
    <message>
        <source>Free software under the MIT licence.</source>
        <translation>MIT 라이선스로 배포되는 자유 소프트웨어입니다.</translation>
    </message>
    <message>
        <source>About Orla Vex</source>
        <translation>Orla Vex 정보</translation>
    </message>
</context>
<context>
    <name>AppStream</name>
    <message>
        <source>See day and night on a map of the world</source>
        <extracomment>The software centre&apos;s one-line summary.</extracomment>
        <translation>세계 지도에서 낮과 밤 보기</translation>
    </message>
    <message>
        <source>Orla Vex is a world clock. Its window shows a map of the whole world on which the half of the earth that is in night is darkened, turned so that the sun stands in the middle and local midnight lies at the left and right edges. It repaints itself every 15 seconds.</source>
        <extracomment>A paragraph of the software centre&apos;s description.</extracomment>
        <translation>Orla Vex는 세계 시계입니다. 창에는 세계 전체 지도가 표시되며, 지구에서 밤인 절반은 어둡게 칠해집니다. 지도는 태양이 가운데에 오도록 옮겨져 있어 현지 자정이 왼쪽과 오른쪽 가장자리에 놓입니다. 화면은 15초마다 다시 그려집니다.</translation>
    </message>
    <message>
        <source>Along the bottom of the window a strip of up to twelve small clocks shows the local time of chosen cities, with their daylight-saving rules. The map can show national borders, latitude and longitude lines, and the international date line with the date on either side. All its data is built in; it needs no network.</source>
        <extracomment>A paragraph of the software centre&apos;s description.</extracomment>
        <translation>창 아래쪽에는 최대 12개의 작은 시계가 한 줄로 놓여, 선택한 도시의 현지 시각을 일광 절약 시간 규칙에 맞게 보여 줍니다. 지도에는 국경, 위도선과 경도선, 그리고 국제 날짜 변경선과 그 양쪽의 날짜를 표시할 수 있습니다. 모든 데이터가 내장되어 있어 네트워크가 필요 없습니다.</translation>
    </message>
    <message>
        <source>clock</source>
        <extracomment>A search word of the software centre.</extracomment>
        <translation>시계</translation>
    </message>
    <message>
        <source>time zone</source>
        <extracomment>A search word of the software centre.</extracomment>
        <translation>시간대</translation>
    </message>
    <message>
        <source>world map</source>
        <extracomment>A search word of the software centre.</extracomment>
        <translation>세계 지도</translation>
    </message>
</context>
<context>
    <name>CheckTimeDlg</name>
    <message>
        <source>Warning!  You may have changed the
system date and time.
Do you want to check them?</source>
        <extracomment>Three centred lines, each at most about 34 characters.</extracomment>
        <translation>경고! 시스템 날짜와 시간이
변경되었을 수 있습니다.
날짜와 시간을 확인하시겠습니까?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>예(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>아니요(&amp;N)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Date and Time Changed</source>
        <translation>날짜 및 시간 변경됨</translation>
    </message>
</context>
<context>
    <name>ClockDlg</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>Daylight Savings</source>
        <translation>일광 절약 시간</translation>
    </message>
    <message>
        <source>City</source>
        <translation>도시</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>시계</translation>
    </message>
    <message>
        <source>Specify Clocks</source>
        <translation>시계 지정</translation>
    </message>
    <message>
        <source>Choose the city of clock %1</source>
        <extracomment>What a screen reader says of a clock row&apos;s button; %1 is the clock&apos;s number.</extracomment>
        <translation>시계 %1의 도시 선택</translation>
    </message>
    <message>
        <source>City of clock %1</source>
        <extracomment>What a screen reader says of a clock row&apos;s city text; %1 is the clock&apos;s number.</extracomment>
        <translation>시계 %1의 도시</translation>
    </message>
    <message>
        <source>Daylight saving time of clock %1</source>
        <extracomment>What a screen reader says of a clock row&apos;s list; %1 is the clock&apos;s number.</extracomment>
        <translation>시계 %1의 일광 절약 시간</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The city of a clock that has none. The settings file keeps the English word whatever is shown.</extracomment>
        <translation>없음</translation>
    </message>
</context>
<context>
    <name>ColorDlg</name>
    <message>
        <source>Text Background</source>
        <translation>텍스트 배경</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>낮</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>밤</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>Day intensity, from 0 (dark) at the top to 255 (bright) at the bottom</source>
        <translation>낮 밝기, 위쪽 끝 0(어두움)부터 아래쪽 끝 255(밝음)까지</translation>
    </message>
    <message>
        <source>Night mask, from 0 (black) at the top to 255 (no shading) at the bottom</source>
        <translation>밤 마스크, 위쪽 끝 0(검정)부터 아래쪽 끝 255(음영 없음)까지</translation>
    </message>
    <message>
        <source>Preview: sea and land by day on the left (day intensity %1 of 255), by night on the right (night mask %2, night intensity %3)</source>
        <extracomment>What a screen reader says of the preview: %1 is the day intensity, %2 the night mask, %3 the night intensity.</extracomment>
        <translation>미리 보기: 왼쪽은 낮의 바다와 육지(낮 밝기 %1/255), 오른쪽은 밤의 바다와 육지(밤 마스크 %2, 밤 밝기 %3)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Orla Vex, a world clock: a map of day and night and the time of chosen cities.</source>
        <translation>Orla Vex, 세계 시계: 낮과 밤 지도와 선택한 도시의 시각을 보여 줍니다.</translation>
    </message>
    <message>
        <source>  ORLAVEX_DATETIME_TOOL  The command line that Time, Set Date / Time starts
                         instead of the desktop&apos;s date-and-time settings.
  ORLAVEX_HELP_PATH      Folders, separated by colons, searched first for
                         the help files.
</source>
        <extracomment>The environment variables of --help. Keep the variables&apos; names, and each line within 80 columns.</extracomment>
        <translation>  ORLAVEX_DATETIME_TOOL  시간 메뉴의 &apos;날짜/시간 설정&apos;이 데스크톱의 날짜 및
                         시간 설정 대신 실행하는 명령줄.
  ORLAVEX_HELP_PATH      도움말 파일을 가장 먼저 찾을 폴더. 콜론으로
                         구분합니다.
</translation>
    </message>
    <message>
        <source>Usage: %1 [--help] [--version]</source>
        <translation>사용법: %1 [--help] [--version]</translation>
    </message>
    <message>
        <source>Options:
  -h, --help     Shows this help and exits.
  -v, --version  Shows the version and exits.
</source>
        <extracomment>Keep the option names as they are, and each line within 80 columns.</extracomment>
        <translation>옵션:
  -h, --help     이 도움말을 표시하고 끝냅니다.
  -v, --version  버전을 표시하고 끝냅니다.
</translation>
    </message>
    <message>
        <source>Environment:</source>
        <translation>환경 변수:</translation>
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
        <translation>세계 시계</translation>
    </message>
    <message>
        <source>See where it is day and night on a map of the world, and the time of chosen cities</source>
        <extracomment>The desktop entry&apos;s Comment.</extracomment>
        <translation>세계 지도에서 낮과 밤인 곳과 선택한 도시의 시각 보기</translation>
    </message>
    <message>
        <source>clock;time;time zone;world;map;night;sun;daylight;</source>
        <extracomment>The desktop entry&apos;s Keywords. Search words separated by semicolons, with one at the end.</extracomment>
        <translation>시계;시간;시간대;세계;지도;밤;태양;낮;세계 시계;시차;</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Orla Vex Help</source>
        <translation>Orla Vex 도움말</translation>
    </message>
    <message>
        <source>Orla Vex shows a map of the whole world with the part of the earth that is in night darkened. The map is turned so that the sun stands in the middle of the window: local midnight lies at its left and right edges. It repaints itself every 15 seconds and whenever the system time, the window size or the regional settings change.</source>
        <translation>Orla Vex는 세계 전체 지도를 보여 주며, 지구에서 밤인 부분을 어둡게 표시합니다. 지도는 태양이 창 가운데에 오도록 옮겨져 있어 현지 자정이 창의 왼쪽과 오른쪽 가장자리에 놓입니다. 화면은 15초마다, 그리고 시스템 시간, 창 크기, 지역 설정이 바뀔 때마다 다시 그려집니다.</translation>
    </message>
    <message>
        <source>Along the bottom of the window a strip of up to twelve clocks shows the local time of chosen cities. A small white oval at the top right of a clock means that its city is on daylight-saving time.</source>
        <translation>창 아래쪽에는 최대 12개의 시계가 한 줄로 놓여 선택한 도시의 현지 시각을 보여 줍니다. 시계 오른쪽 위의 작은 흰색 타원은 그 도시가 일광 절약 시간 중이라는 뜻입니다.</translation>
    </message>
    <message>
        <source>Menus: [[302|File]], [[303|Display]], [[301|Time]], [[300|Help]].</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>메뉴: [[302|파일]], [[303|표시]], [[301|시간]], [[300|도움말]].</translation>
    </message>
    <message>
        <source>Dialogs: [[100|Map Features]], [[200|Colors]], [[202|Clocks]], [[105|Choose City]], [[203|Time Zone]], [[204|Date and Time Changed]].</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>대화 상자: [[100|지도 요소]], [[200|색상]], [[202|시계]], [[105|도시 선택]], [[203|시간대]], [[204|날짜 및 시간 변경됨]].</translation>
    </message>
    <message>
        <source>Settings are kept in OVEX.INI in the settings directory and restored at the next start: see [[400|Using Orla Vex]].</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>설정은 설정 디렉터리의 OVEX.INI에 저장되고 다음에 시작할 때 복원됩니다. [[400|Orla Vex 사용하기]]를 참고하십시오.</translation>
    </message>
    <message>
        <source>Map Features</source>
        <translation>지도 요소</translation>
    </message>
    <message>
        <source>The Map Features dialog switches the map&apos;s features on and off: latitude and longitude lines, international borders, the international date line and the clock strip.</source>
        <translation>지도 요소 대화 상자에서는 위도선과 경도선, 국경, 국제 날짜 변경선, 시계 줄 같은 지도 요소를 켜고 끕니다.</translation>
    </message>
    <message>
        <source>With the date line switched on, a label stands on either side of it at the top of the map. Choose Date to show the calendar date that holds on each side, or Day of Week to show the weekday.</source>
        <translation>날짜 변경선을 켜면 지도 위쪽의 날짜 변경선 양쪽에 레이블이 표시됩니다. 양쪽의 날짜를 보려면 &apos;날짜&apos;를, 요일을 보려면 &apos;요일&apos;을 선택하십시오.</translation>
    </message>
    <message>
        <source>Cities marks the city of every clock on the map: a small white dot at the city&apos;s place with the clock&apos;s label beside it, drawn over the night so that it is never darkened, and on a dark box when Text Background is set in the Colors dialog. A label goes to the right of its dot, or to the left, above or below it where that is taken or would leave the map; a label with no room anywhere is left out, and its dot still shows. The marks follow the turn of the map: a city at the left or right edge is shown whole at the edge where it stands.</source>
        <translation>&apos;도시&apos;를 선택하면 각 시계의 도시가 지도에 표시됩니다. 도시 위치에 작은 흰 점이 찍히고 그 옆에 시계의 레이블이 표시됩니다. 이들은 밤 영역 위에 그려지므로 어두워지지 않으며, &apos;색상&apos; 대화 상자에서 &apos;텍스트 배경&apos;을 선택하면 레이블이 어두운 상자 위에 표시됩니다. 레이블은 점의 오른쪽에 놓이며, 그 자리가 이미 차 있거나 지도 밖으로 나가게 되면 점의 왼쪽, 위 또는 아래에 놓입니다. 어디에도 들어갈 자리가 없는 레이블은 생략되지만 점은 그대로 표시됩니다. 표시는 지도가 옮겨지는 대로 함께 움직입니다. 왼쪽이나 오른쪽 가장자리에 있는 도시는 그 도시가 있는 쪽 가장자리에 잘리지 않고 온전히 표시됩니다.</translation>
    </message>
    <message>
        <source>No Features hides every feature and the clocks at once; the other switches are then disabled. OK redraws the map with the new choices; Cancel leaves everything as it was. The choices are saved when the program ends.</source>
        <translation>&apos;모두 숨기기&apos;를 선택하면 모든 요소와 시계가 한꺼번에 숨겨지고, 나머지 스위치는 비활성화됩니다. &apos;확인&apos;을 누르면 새로 선택한 대로 지도를 다시 그리고, &apos;취소&apos;를 누르면 모든 것이 그대로 유지됩니다. 선택 내용은 프로그램이 끝날 때 저장됩니다.</translation>
    </message>
    <message>
        <source>Choose City</source>
        <translation>도시 선택</translation>
    </message>
    <message>
        <source>The Choose City dialog lists the cities whose time a clock can show: the cities of the world of 15,000 people or more, every capital, and a city for every time zone. Type in the search field above the list to find a city by its name, its region or its country; letter case and accents do not matter. The list shows the best matches first, names that begin with what you typed before the others, larger places first, and the first match is selected, so Enter gives it to the clock; the Down key moves into the list. Select a city and choose OK to give it to the clock, or choose None to take the clock away. Cancel leaves the clock as it was. The clock shows the city&apos;s name up to its first comma.</source>
        <translation>도시 선택 대화 상자에는 시계가 시각을 표시할 수 있는 도시가 나열됩니다. 인구 15,000명 이상인 세계의 도시, 모든 수도, 그리고 시간대마다 한 도시가 들어 있습니다. 목록 위의 검색 칸에 입력하면 이름, 지역, 국가로 도시를 찾을 수 있으며, 대소문자와 악센트는 구별하지 않습니다. 목록에는 가장 잘 맞는 항목이 먼저, 입력한 글자로 시작하는 이름이 다른 이름보다 먼저, 큰 곳이 작은 곳보다 먼저 표시되며, 첫 번째 항목이 선택되어 있으므로 Enter 키를 누르면 그 도시가 시계에 지정됩니다. 아래쪽 화살표 키를 누르면 목록으로 이동합니다. 도시를 선택하고 &apos;확인&apos;을 누르면 시계에 지정되고, &apos;없음&apos;을 누르면 시계가 없어집니다. &apos;취소&apos;를 누르면 시계가 그대로 유지됩니다. 시계에는 도시 이름이 첫 번째 쉼표 앞까지만 표시됩니다.</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>The Color dialog sets the brightness of the map by day and the darkness of the night.</source>
        <translation>색상 대화 상자에서는 낮 지도의 밝기와 밤의 어둡기를 설정합니다.</translation>
    </message>
    <message>
        <source>The left scroll bar sets the day intensity: the sea, the lakes and the land are drawn in blue and green of that brightness. The right scroll bar sets the night mask: the higher it is, the less the night darkens the map. The preview between them shows the sea and land by day and by night as you move the bars.</source>
        <translation>왼쪽 스크롤 막대는 낮 밝기를 설정합니다. 바다, 호수, 육지가 그 밝기의 파란색과 녹색으로 그려집니다. 오른쪽 스크롤 막대는 밤 마스크를 설정합니다. 값이 높을수록 밤이 지도를 덜 어둡게 만듭니다. 두 막대 사이의 미리 보기에는 막대를 움직이는 대로 낮과 밤의 바다와 육지가 표시됩니다.</translation>
    </message>
    <message>
        <source>From the keyboard: Tab moves from one bar to the other; the arrow keys move a bar by one, Page Up and Page Down by ten, Home and End to 0 and 255.</source>
        <translation>키보드 사용: Tab 키를 누르면 다른 막대로 이동합니다. 화살표 키는 막대를 1씩, Page Up과 Page Down 키는 10씩 움직이고, Home과 End 키는 0과 255로 옮깁니다.</translation>
    </message>
    <message>
        <source>Text Background puts the date-line labels and the title on dark boxes, so that they stay readable on light colours. OK applies and saves the colours at once.</source>
        <translation>&apos;텍스트 배경&apos;을 선택하면 날짜 변경선 레이블과 제목이 어두운 상자 위에 표시되어 밝은 색상에서도 잘 읽힙니다. &apos;확인&apos;을 누르면 색상이 바로 적용되고 저장됩니다.</translation>
    </message>
    <message>
        <source>Clocks</source>
        <translation>시계</translation>
    </message>
    <message>
        <source>The Specify Clocks dialog chooses the cities of the twelve clocks along the bottom of the window.</source>
        <translation>시계 지정 대화 상자에서는 창 아래쪽에 있는 12개 시계의 도시를 선택합니다.</translation>
    </message>
    <message>
        <source>Each row is one clock. Its button opens [[105|Choose City]] to pick the clock&apos;s city, or to clear it. The drop-down list beside it decides how the clock treats daylight-saving time: Default follows the city&apos;s own rule, Yes always adds an hour, No never does.</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>각 행이 하나의 시계입니다. 행의 단추를 누르면 [[105|도시 선택]]이 열려 시계의 도시를 고르거나 지울 수 있습니다. 그 옆의 드롭다운 목록은 시계가 일광 절약 시간을 어떻게 다룰지 정합니다. &apos;기본값&apos;은 그 도시의 규칙을 따르고, &apos;예&apos;는 항상 한 시간을 더하며, &apos;아니요&apos;는 더하지 않습니다.</translation>
    </message>
    <message>
        <source>OK takes the new cities; the clocks are saved when the program ends. A clock whose city is None is not shown.</source>
        <translation>&apos;확인&apos;을 누르면 새 도시가 적용됩니다. 시계는 프로그램이 끝날 때 저장됩니다. 도시가 &apos;없음&apos;인 시계는 표시되지 않습니다.</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>시간대</translation>
    </message>
    <message>
        <source>The Time Zone dialog tells Orla Vex how to read the computer&apos;s clock. With Use the system&apos;s time zone ticked, as it is until you state a zone yourself, the program takes the exact time from the system, so the night and every clock are right in any zone and across every change to and from summer time; the list and Daylight Savings Time are then greyed and show the zone of the list nearest the system&apos;s, and whether the system is on summer time. Choose OK with the box ticked to go back to the system&apos;s time zone after you had chosen one of your own.</source>
        <translation>시간대 대화 상자는 Orla Vex가 컴퓨터 시계를 어떻게 읽을지 알려 줍니다. &apos;시스템 시간대 사용&apos;이 선택되어 있으면(직접 시간대를 지정하기 전까지는 선택되어 있습니다) 프로그램이 시스템에서 정확한 시각을 가져오므로, 어느 시간대에서든, 일광 절약 시간이 시작되거나 끝나더라도 밤 영역과 모든 시계가 정확합니다. 이때 목록과 &apos;일광 절약 시간&apos;은 회색으로 표시되며, 목록에서 시스템 시간대와 가장 가까운 시간대와 시스템이 일광 절약 시간 중인지를 보여 줍니다. 직접 시간대를 고른 뒤 시스템 시간대로 돌아가려면 이 상자를 선택한 상태로 &apos;확인&apos;을 누르십시오.</translation>
    </message>
    <message>
        <source>To state the zone yourself, clear the box, select the zone the computer&apos;s clock keeps, tick Daylight Savings Time while that clock is on summer time, and choose OK. The program then works out every time from the computer&apos;s clock and these two settings, so they must be right for the night and the clocks to be right, and you must tick or clear the box yourself when summer time begins or ends. The settings are saved at once.</source>
        <translation>직접 시간대를 지정하려면 상자의 선택을 해제하고, 컴퓨터 시계가 따르는 시간대를 고른 다음, 그 시계가 일광 절약 시간 중일 때는 &apos;일광 절약 시간&apos;을 선택하고 &apos;확인&apos;을 누르십시오. 그러면 프로그램은 컴퓨터 시계와 이 두 설정으로 모든 시각을 계산하므로, 밤 영역과 시계가 정확하려면 이 설정이 정확해야 합니다. 일광 절약 시간이 시작되거나 끝날 때는 직접 상자를 선택하거나 해제해야 합니다. 설정은 바로 저장됩니다.</translation>
    </message>
    <message>
        <source>Date and Time Changed</source>
        <translation>날짜 및 시간 변경됨</translation>
    </message>
    <message>
        <source>You started the system&apos;s date and time settings during this run. Choose Yes to open them once more and check the date and time, or No to end the program without them.</source>
        <translation>이번 실행 중에 시스템의 날짜 및 시간 설정을 실행했습니다. &apos;예&apos;를 선택하면 설정을 다시 열어 날짜와 시간을 확인할 수 있고, &apos;아니요&apos;를 선택하면 설정을 열지 않고 프로그램을 끝냅니다.</translation>
    </message>
    <message>
        <source>Help menu</source>
        <translation>도움말 메뉴</translation>
    </message>
    <message>
        <source>Contents shows the contents of this help. How to Use Help explains the help window. About Orla Vex shows the program&apos;s name and version.</source>
        <translation>&apos;목차&apos;는 이 도움말의 목차를 보여 줍니다. &apos;도움말 사용법&apos;은 도움말 창의 사용법을 설명합니다. &apos;Orla Vex 정보&apos;는 프로그램의 이름과 버전을 보여 줍니다.</translation>
    </message>
    <message>
        <source>Time menu</source>
        <translation>시간 메뉴</translation>
    </message>
    <message>
        <source>Clocks chooses the cities of the clocks ([[202|Clocks]]). Current Time Zone tells the program which zone the computer&apos;s clock keeps ([[203|Time Zone]]). Set Date / Time opens the system&apos;s date and time settings, after a warning.</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>&apos;시계&apos;는 시계의 도시를 선택합니다([[202|시계]]). &apos;현재 시간대&apos;는 컴퓨터 시계가 따르는 시간대를 프로그램에 알려 줍니다([[203|시간대]]). &apos;날짜/시간 설정&apos;은 경고를 표시한 뒤 시스템의 날짜 및 시간 설정을 엽니다.</translation>
    </message>
    <message>
        <source>File menu</source>
        <translation>파일 메뉴</translation>
    </message>
    <message>
        <source>Exit ends Orla Vex. The window&apos;s place and size, the map features and the clocks are saved for the next start.</source>
        <translation>&apos;끝내기&apos;는 Orla Vex를 끝냅니다. 창의 위치와 크기, 지도 요소, 시계는 다음 시작을 위해 저장됩니다.</translation>
    </message>
    <message>
        <source>Display menu</source>
        <translation>표시 메뉴</translation>
    </message>
    <message>
        <source>Map Features (Ctrl+M or Enter) switches the map&apos;s lines, borders, date line and clocks on and off ([[100|Map Features]]). Colors (Ctrl+C) sets the day and night colours ([[200|Colors]]).</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>&apos;지도 요소&apos;(Ctrl+M 또는 Enter)는 지도의 선, 국경, 날짜 변경선, 시계를 켜고 끕니다([[100|지도 요소]]). &apos;색상&apos;(Ctrl+C)은 낮과 밤의 색상을 설정합니다([[200|색상]]).</translation>
    </message>
    <message>
        <source>Using Orla Vex</source>
        <translation>Orla Vex 사용하기</translation>
    </message>
    <message>
        <source>Press F1 while a menu or a dialog is open for help on it; F1 in the main window shows the contents of this help.</source>
        <translation>메뉴나 대화 상자가 열려 있을 때 F1 키를 누르면 해당 도움말이 표시되고, 주 창에서 F1 키를 누르면 이 도움말의 목차가 표시됩니다.</translation>
    </message>
    <message>
        <source>The settings file OVEX.INI lives in the settings directory, normally ~/.config/orlavex. The window&apos;s place and size, the map features and the clocks are written when the program ends; the colours and the time zone when their dialogs are confirmed.</source>
        <translation>설정 파일 OVEX.INI는 설정 디렉터리(보통 ~/.config/orlavex)에 있습니다. 창의 위치와 크기, 지도 요소, 시계는 프로그램이 끝날 때 기록되고, 색상과 시간대는 해당 대화 상자에서 확인을 누를 때 기록됩니다.</translation>
    </message>
    <message>
        <source>How to Use Help</source>
        <translation>도움말 사용법</translation>
    </message>
    <message>
        <source>The help window shows one page at a time. Underlined words are links: click one to go to the page it names.</source>
        <translation>도움말 창에는 한 번에 한 페이지가 표시됩니다. 밑줄이 그어진 단어는 링크이며, 클릭하면 그 링크가 가리키는 페이지로 이동합니다.</translation>
    </message>
    <message>
        <source>Back returns to the page you saw before. Contents shows the contents page of the help file you are reading. Close closes the help window; it also closes when the program that opened it ends.</source>
        <translation>&apos;뒤로&apos;는 바로 전에 본 페이지로 돌아갑니다. &apos;목차&apos;는 읽고 있는 도움말 파일의 목차 페이지를 보여 줍니다. &apos;닫기&apos;는 도움말 창을 닫습니다. 도움말 창은 그 창을 연 프로그램이 끝날 때도 닫힙니다.</translation>
    </message>
    <message>
        <source>Press F1 in a program&apos;s dialog or open menu for help on it.</source>
        <translation>프로그램의 대화 상자나 열린 메뉴에서 F1 키를 누르면 해당 도움말이 표시됩니다.</translation>
    </message>
    <message>
        <source>Twilight shows the night&apos;s edge as three bands of growing darkness between day and night: civil, nautical and astronomical twilight, where the sun stands up to 6°, 6° to 12° and 12° to 18° below the horizon. Each band is darkened a step more than the one before it, in even steps from the day towards the night mask of the [[200|Colors]] dialog; beyond them lies the night. With a night mask that does not darken the night at all, there is no twilight either.</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>&apos;박명&apos;을 선택하면 밤의 가장자리가 낮과 밤 사이에서 점점 어두워지는 세 개의 띠로 표시됩니다. 태양이 지평선 아래 6°까지인 시민 박명, 6°~12°인 항해 박명, 12°~18°인 천문 박명입니다. 각 띠는 앞의 띠보다 한 단계씩 더 어두우며, 낮에서 [[200|색상]] 대화 상자의 밤 마스크까지 고른 단계로 어두워집니다. 그 너머는 밤입니다. 밤을 전혀 어둡게 하지 않는 밤 마스크에서는 박명도 표시되지 않습니다.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>뒤로(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>목차(&amp;C)</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>닫기(&amp;L)</translation>
    </message>
    <message>
        <source>The help file %1 could not be found.</source>
        <translation>도움말 파일 %1을(를) 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Help - %1</source>
        <extracomment>The help window&apos;s title: %1 is the page&apos;s title.</extracomment>
        <translation>도움말 - %1</translation>
    </message>
    <message>
        <source>The help file %1 has no topic %2.</source>
        <translation>도움말 파일 %1에 %2 항목이 없습니다.</translation>
    </message>
    <message>
        <source>The help file %1 has no contents page.</source>
        <translation>도움말 파일 %1에 목차 페이지가 없습니다.</translation>
    </message>
</context>
<context>
    <name>Manual</name>
    <message>
        <source>draw the Orla Vex map to a picture</source>
        <extracomment>The one-line summary of the manual page orlavex-render.1.in.</extracomment>
        <translation>Orla Vex 지도를 그림 파일로 그리기</translation>
    </message>
    <message>
        <source>world clock with a map of day and night</source>
        <extracomment>The one-line summary of the manual page orlavex.1.in.</extracomment>
        <translation>낮과 밤 지도를 보여 주는 세계 시계</translation>
    </message>
</context>
<context>
    <name>MapDescription</name>
    <message>
        <source>%1 N</source>
        <extracomment>The latitude north or south of the equator, as a screen reader speaks the map: %1 is the degrees.</extracomment>
        <translation>북위 %1</translation>
    </message>
    <message>
        <source>%1 S</source>
        <translation>남위 %1</translation>
    </message>
    <message>
        <source>%1 E</source>
        <extracomment>The longitude east or west of Greenwich: %1 is the degrees.</extracomment>
        <translation>동경 %1</translation>
    </message>
    <message>
        <source>%1 W</source>
        <translation>서경 %1</translation>
    </message>
    <message>
        <source>The sun is overhead at %1, %2, and local midnight lies at %3 along the left and right edges.</source>
        <extracomment>The map as a screen reader speaks it: %1, %2 the sun&apos;s latitude and longitude, %3 the longitude of midnight.</extracomment>
        <translation>태양은 %1, %2 지점 바로 위에 있고, 왼쪽과 오른쪽 가장자리인 %3 경선은 현지 자정입니다.</translation>
    </message>
    <message>
        <source>The sun is overhead at %1, %2, local midnight lies at %3 along the left and right edges, and the date line has %4 to its west and %5 to its east.</source>
        <extracomment>As above, with the dates either side of the date line: %4 the date to its west, %5 the one to its east.</extracomment>
        <translation>태양은 %1, %2 지점 바로 위에 있고, 왼쪽과 오른쪽 가장자리인 %3 경선은 현지 자정이며, 날짜 변경선의 서쪽은 %4, 동쪽은 %5입니다.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the cities the map marks: %1 the cities so far, %2 the next; the last one is joined by &quot; and &quot;.</extracomment>
        <translation>%1 및 %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>The map marks %1.</source>
        <extracomment>%1 the cities whose marks the map shows.</extracomment>
        <translation>지도에 표시된 도시: %1.</translation>
    </message>
</context>
<context>
    <name>MapOptDlg</name>
    <message>
        <source>No Features</source>
        <translation>모두 숨기기</translation>
    </message>
    <message>
        <source>Cities</source>
        <translation>도시</translation>
    </message>
    <message>
        <source>Latitude / Longitude Lines</source>
        <translation>위도/경도선</translation>
    </message>
    <message>
        <source>International Borders</source>
        <translation>국경</translation>
    </message>
    <message>
        <source>International Dateline</source>
        <translation>국제 날짜 변경선</translation>
    </message>
    <message>
        <source>Clocks</source>
        <translation>시계</translation>
    </message>
    <message>
        <source>Twilight</source>
        <translation>박명</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Day of Week</source>
        <translation>요일</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>Dateline</source>
        <translation>날짜 변경선</translation>
    </message>
    <message>
        <source>Map Features</source>
        <translation>지도 요소</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>E&amp;xit</source>
        <translation>끝내기(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Map Features...	CTRL+M</source>
        <extracomment>The shortcut after the tab stays CTRL+M.</extracomment>
        <translation>지도 요소(&amp;M)...	CTRL+M</translation>
    </message>
    <message>
        <source>&amp;Colors...	CTRL+C</source>
        <extracomment>The shortcut after the tab stays CTRL+C.</extracomment>
        <translation>색상(&amp;C)...	CTRL+C</translation>
    </message>
    <message>
        <source>&amp;Clocks...</source>
        <translation>시계(&amp;C)...</translation>
    </message>
    <message>
        <source>Current Time &amp;Zone...</source>
        <translation>현재 시간대(&amp;Z)...</translation>
    </message>
    <message>
        <source>&amp;Set Date / Time...</source>
        <translation>날짜/시간 설정(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Contents	F1</source>
        <extracomment>The shortcut after the tab stays F1.</extracomment>
        <translation>목차(&amp;C)	F1</translation>
    </message>
    <message>
        <source>&amp;How to Use Help</source>
        <translation>도움말 사용법(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About Orla Vex...</source>
        <translation>Orla Vex 정보(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>표시(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Time</source>
        <translation>시간(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
</context>
<context>
    <name>OneCityDlg</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>없음(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>Choose City</source>
        <translation>도시 선택</translation>
    </message>
    <message>
        <source>Search for a city, a region or a country</source>
        <translation>도시, 지역 또는 국가 검색</translation>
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
        <translation>사용법: orlavex-render [옵션]
설정 디렉터리의 설정을 사용해 Orla Vex 주 창을 지정한 크기와 시각으로
화면 밖에 그린 다음, 그 클라이언트 영역을 그림 파일로 저장합니다.

옵션:
  --at &quot;YYYY-MM-DD HH:MM:SS&quot;  그릴 시각, 컴퓨터의 현지 시각으로 지정
                              (기본값: 지금)
  --size WxH                  클라이언트 영역의 픽셀 크기, 각 변 1~16384
                              (기본값 1280x800)
  --scale F                   픽셀당 장치 픽셀 수, 1~4 (기본값 1): 그림은
                              F배 크기가 되고 HiDPI 화면처럼 그려짐. 한 변은
                              최대 16384픽셀, 전체는 최대 134217728픽셀
  --output FILE               출력할 그림, 형식은 확장자로 정해짐
                              (기본값 orlavex.png)
  --print-sun                 &quot;sun longitude=L declination=D seam=S&quot; 출력.
                              시계 줄 때문에 지도가 남지 않으면 실패
  --print-clocks              시계마다 한 줄 출력: 슬롯, 레이블, 시각 텍스트,
                              도시가 일광 절약 시간 중이면 1, 탭으로 구분
  -h, --help                  이 도움말을 표시하고 끝냄
  -v, --version               버전을 표시하고 끝냄

값을 받는 옵션은 모두 --option=value 형식으로도 쓸 수 있습니다. 그림은
--output을 지정했거나 --print-... 옵션을 하나도 지정하지 않았을 때 기록됩니다.
종료 상태: 성공하면 0, 인수가 잘못되면 2, 그림을 기록할 수 없거나
--print-sun에 쓸 지도가 없으면 1.
</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>Sunday</source>
        <extracomment>Weekday on the map&apos;s date line. At most 13 characters.</extracomment>
        <translation>일요일</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>월요일</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>화요일</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>수요일</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>목요일</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>금요일</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>토요일</translation>
    </message>
    <message>
        <source>New Zealand Standard Time (UTC+12)</source>
        <extracomment>Time-zone name with its offset from UTC, as people write it. At most 39 characters.</extracomment>
        <translation>뉴질랜드 표준시 (UTC+12)</translation>
    </message>
    <message>
        <source>Solomon Islands Time (UTC+11)</source>
        <translation>솔로몬 제도 시간 (UTC+11)</translation>
    </message>
    <message>
        <source>Chamorro Standard Time (UTC+10)</source>
        <translation>차모로 표준시 (UTC+10)</translation>
    </message>
    <message>
        <source>Australian Central Time (UTC+9:30)</source>
        <translation>오스트레일리아 중부 시간 (UTC+9:30)</translation>
    </message>
    <message>
        <source>Japan Standard Time (UTC+9)</source>
        <translation>일본 표준시 (UTC+9)</translation>
    </message>
    <message>
        <source>Moluccas Time (UTC+8:30)</source>
        <translation>몰루카 제도 시간 (UTC+8:30)</translation>
    </message>
    <message>
        <source>China Standard Time (UTC+8)</source>
        <translation>중국 표준시 (UTC+8)</translation>
    </message>
    <message>
        <source>Java Time (UTC+7:30)</source>
        <translation>자바 시간 (UTC+7:30)</translation>
    </message>
    <message>
        <source>Western Indonesia Time (UTC+7)</source>
        <translation>서부 인도네시아 시간 (UTC+7)</translation>
    </message>
    <message>
        <source>Myanmar Time (UTC+6:30)</source>
        <translation>미얀마 시간 (UTC+6:30)</translation>
    </message>
    <message>
        <source>Omsk Time (UTC+6)</source>
        <translation>옴스크 시간 (UTC+6)</translation>
    </message>
    <message>
        <source>India Standard Time (UTC+5:30)</source>
        <translation>인도 표준시 (UTC+5:30)</translation>
    </message>
    <message>
        <source>Yekaterinburg Time (UTC+5)</source>
        <translation>예카테린부르크 시간 (UTC+5)</translation>
    </message>
    <message>
        <source>Afghanistan Time (UTC+4:30)</source>
        <translation>아프가니스탄 시간 (UTC+4:30)</translation>
    </message>
    <message>
        <source>Samara Time (UTC+4)</source>
        <translation>사마라 시간 (UTC+4)</translation>
    </message>
    <message>
        <source>Iran Standard Time (UTC+3:30)</source>
        <translation>이란 표준시 (UTC+3:30)</translation>
    </message>
    <message>
        <source>Arabia Standard Time (UTC+3)</source>
        <translation>아라비아 표준시 (UTC+3)</translation>
    </message>
    <message>
        <source>Eastern European Time (UTC+2)</source>
        <translation>동유럽 시간 (UTC+2)</translation>
    </message>
    <message>
        <source>Central European Time (UTC+1)</source>
        <translation>중부 유럽 시간 (UTC+1)</translation>
    </message>
    <message>
        <source>Greenwich Mean Time (UTC)</source>
        <translation>그리니치 표준시 (UTC)</translation>
    </message>
    <message>
        <source>Cape Verde Time (UTC-1)</source>
        <translation>카보베르데 시간 (UTC-1)</translation>
    </message>
    <message>
        <source>Fernando de Noronha Time (UTC-2)</source>
        <translation>페르난도 데 노로냐 시간 (UTC-2)</translation>
    </message>
    <message>
        <source>Brasília Time (UTC-3)</source>
        <translation>브라질리아 시간 (UTC-3)</translation>
    </message>
    <message>
        <source>Newfoundland Standard Time (UTC-3:30)</source>
        <translation>뉴펀들랜드 표준시 (UTC-3:30)</translation>
    </message>
    <message>
        <source>Atlantic Standard Time (UTC-4)</source>
        <translation>대서양 표준시 (UTC-4)</translation>
    </message>
    <message>
        <source>Eastern Standard Time (UTC-5)</source>
        <translation>미 동부 표준시 (UTC-5)</translation>
    </message>
    <message>
        <source>Central Standard Time (UTC-6)</source>
        <translation>미 중부 표준시 (UTC-6)</translation>
    </message>
    <message>
        <source>Mountain Standard Time (UTC-7)</source>
        <translation>미 산악 표준시 (UTC-7)</translation>
    </message>
    <message>
        <source>Pacific Standard Time (UTC-8)</source>
        <translation>미 태평양 표준시 (UTC-8)</translation>
    </message>
    <message>
        <source>Alaska Standard Time (UTC-9)</source>
        <translation>알래스카 표준시 (UTC-9)</translation>
    </message>
    <message>
        <source>Hawaii-Aleutian Standard Time (UTC-10)</source>
        <translation>하와이 알류샨 표준시 (UTC-10)</translation>
    </message>
    <message>
        <source>Old Hawaii Time (UTC-10:30)</source>
        <translation>옛 하와이 시간 (UTC-10:30)</translation>
    </message>
    <message>
        <source>Samoa Standard Time (UTC-11)</source>
        <translation>사모아 표준시 (UTC-11)</translation>
    </message>
    <message>
        <source>International Date Line West (UTC-12)</source>
        <translation>국제 날짜 변경선 서쪽 (UTC-12)</translation>
    </message>
    <message>
        <source>This opens the system&apos;s date and time settings to change the date and time.</source>
        <extracomment>Set Date/Time warning. At most 79 characters.</extracomment>
        <translation>날짜와 시간을 바꿀 수 있도록 시스템의 날짜 및 시간 설정을 엽니다.</translation>
    </message>
    <message>
        <source>Cannot start a date and time tool (tried %1). Set ORLAVEX_DATETIME_TOOL to the command line of the one to use.</source>
        <extracomment>%1 is the command, or the list of commands, tried. Keep ORLAVEX_DATETIME_TOOL as it is. At most 199 characters.</extracomment>
        <translation>날짜 및 시간 도구를 시작할 수 없습니다(시도한 명령: %1). ORLAVEX_DATETIME_TOOL에 사용할 도구의 명령줄을 설정하십시오.</translation>
    </message>
    <message>
        <source>No Timers Available - Program will terminate</source>
        <extracomment>At most 119 characters.</extracomment>
        <translation>사용할 수 있는 타이머가 없습니다 - 프로그램을 끝냅니다</translation>
    </message>
    <message>
        <source>Not enough memory to run Orla Vex.</source>
        <extracomment>At most 79 characters.</extracomment>
        <translation>Orla Vex를 실행할 메모리가 부족합니다.</translation>
    </message>
    <message>
        <source>Default</source>
        <extracomment>Daylight-saving choice of a clock: the city&apos;s own rule. At most 13 characters.</extracomment>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>Daylight-saving choice of a clock: always on. At most 13 characters.</extracomment>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Daylight-saving choice of a clock: always off. At most 13 characters.</extracomment>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Orla Vex cannot run on this version of the system.</source>
        <extracomment>At most 79 characters.</extracomment>
        <translation>Orla Vex는 이 버전의 시스템에서 실행할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>TimeZoneDlg</name>
    <message>
        <source>&amp;Use the system&apos;s time zone</source>
        <translation>시스템 시간대 사용(&amp;U)</translation>
    </message>
    <message>
        <source>Daylight Savings Time</source>
        <translation>일광 절약 시간</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>Select Your Time Zone:</source>
        <translation>시간대 선택:</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>시간대</translation>
    </message>
</context>
</TS>
