<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AboutDlg</name>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Runs on %1.</source>
        <extracomment>%1 names the window-system library and its version.</extracomment>
        <translation>Funciona com %1.</translation>
    </message>
    <message>
        <source>World clock for Linux</source>
        <translation>Relógio mundial para Linux</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>A world map of day and night, with the time of cities.</source>
        <translation>Um mapa-múndi do dia e da noite, com a hora das cidades.</translation>
    </message>
    <message>
        <source>Free software under the MIT licence.</source>
        <translation>Software livre sob a licença MIT.</translation>
    </message>
    <message>
        <source>About Orla Vex</source>
        <translation>Sobre o Orla Vex</translation>
    </message>
</context>
<context>
    <name>AppStream</name>
    <message>
        <source>See day and night on a map of the world</source>
        <extracomment>The software centre&apos;s one-line summary.</extracomment>
        <translation>Veja o dia e a noite em um mapa-múndi</translation>
    </message>
    <message>
        <source>Orla Vex is a world clock. Its window shows a map of the whole world on which the half of the earth that is in night is darkened, turned so that the sun stands in the middle and local midnight lies at the left and right edges. It repaints itself every 15 seconds.</source>
        <extracomment>A paragraph of the software centre&apos;s description.</extracomment>
        <translation>O Orla Vex é um relógio mundial. Sua janela mostra um mapa do mundo inteiro em que a metade da Terra que está de noite aparece escurecida, girado de modo que o Sol fique no meio e a meia-noite local fique nas bordas esquerda e direita. Ele se redesenha a cada 15 segundos.</translation>
    </message>
    <message>
        <source>Along the bottom of the window a strip of up to twelve small clocks shows the local time of chosen cities, with their daylight-saving rules. The map can show national borders, latitude and longitude lines, and the international date line with the date on either side. All its data is built in; it needs no network.</source>
        <extracomment>A paragraph of the software centre&apos;s description.</extracomment>
        <translation>Ao longo da parte inferior da janela, uma faixa com até doze pequenos relógios mostra a hora local de cidades escolhidas, com suas regras de horário de verão. O mapa pode mostrar as fronteiras nacionais, as linhas de latitude e longitude e a linha internacional de data com a data de cada lado. Todos os dados estão embutidos; não é preciso rede.</translation>
    </message>
    <message>
        <source>clock</source>
        <extracomment>A search word of the software centre.</extracomment>
        <translation>relógio</translation>
    </message>
    <message>
        <source>time zone</source>
        <extracomment>A search word of the software centre.</extracomment>
        <translation>fuso horário</translation>
    </message>
    <message>
        <source>world map</source>
        <extracomment>A search word of the software centre.</extracomment>
        <translation>mapa-múndi</translation>
    </message>
</context>
<context>
    <name>CheckTimeDlg</name>
    <message>
        <source>Warning!  You may have changed the
system date and time.
Do you want to check them?</source>
        <extracomment>Three centred lines, each at most about 34 characters.</extracomment>
        <translation>Atenção! Você pode ter alterado
a data e a hora do sistema.
Deseja verificá-las?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Date and Time Changed</source>
        <translation>Data e hora alteradas</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>Daylight Savings</source>
        <translation>Horário de verão</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Cidade</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Relógio</translation>
    </message>
    <message>
        <source>Specify Clocks</source>
        <translation>Definir relógios</translation>
    </message>
    <message>
        <source>Choose the city of clock %1</source>
        <extracomment>What a screen reader says of a clock row&apos;s button; %1 is the clock&apos;s number.</extracomment>
        <translation>Escolher a cidade do relógio %1</translation>
    </message>
    <message>
        <source>City of clock %1</source>
        <extracomment>What a screen reader says of a clock row&apos;s city text; %1 is the clock&apos;s number.</extracomment>
        <translation>Cidade do relógio %1</translation>
    </message>
    <message>
        <source>Daylight saving time of clock %1</source>
        <extracomment>What a screen reader says of a clock row&apos;s list; %1 is the clock&apos;s number.</extracomment>
        <translation>Horário de verão do relógio %1</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The city of a clock that has none. The settings file keeps the English word whatever is shown.</extracomment>
        <translation>Nenhuma</translation>
    </message>
</context>
<context>
    <name>ColorDlg</name>
    <message>
        <source>Text Background</source>
        <translation>Fundo do texto</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dia</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Noite</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Day intensity, from 0 (dark) at the top to 255 (bright) at the bottom</source>
        <translation>Intensidade do dia, de 0 (escuro) em cima a 255 (claro) embaixo</translation>
    </message>
    <message>
        <source>Night mask, from 0 (black) at the top to 255 (no shading) at the bottom</source>
        <translation>Máscara da noite, de 0 (preto) em cima a 255 (sem sombreamento) embaixo</translation>
    </message>
    <message>
        <source>Preview: sea and land by day on the left (day intensity %1 of 255), by night on the right (night mask %2, night intensity %3)</source>
        <extracomment>What a screen reader says of the preview: %1 is the day intensity, %2 the night mask, %3 the night intensity.</extracomment>
        <translation>Prévia: mar e terra de dia à esquerda (intensidade do dia %1 de 255), de noite à direita (máscara da noite %2, intensidade da noite %3)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Orla Vex, a world clock: a map of day and night and the time of chosen cities.</source>
        <translation>Orla Vex, relógio mundial: mapa do dia e da noite e hora de cidades escolhidas.</translation>
    </message>
    <message>
        <source>  ORLAVEX_DATETIME_TOOL  The command line that Time, Set Date / Time starts
                         instead of the desktop&apos;s date-and-time settings.
  ORLAVEX_HELP_PATH      Folders, separated by colons, searched first for
                         the help files.
</source>
        <extracomment>The environment variables of --help. Keep the variables&apos; names, and each line within 80 columns.</extracomment>
        <translation>  ORLAVEX_DATETIME_TOOL  A linha de comando que Hora &gt; Ajustar data e hora
                         executa no lugar das configurações de data e hora
                         da área de trabalho.
  ORLAVEX_HELP_PATH      Pastas, separadas por dois-pontos, onde os arquivos
                         de ajuda são procurados primeiro.
</translation>
    </message>
    <message>
        <source>Usage: %1 [--help] [--version]</source>
        <translation>Uso: %1 [--help] [--version]</translation>
    </message>
    <message>
        <source>Options:
  -h, --help     Shows this help and exits.
  -v, --version  Shows the version and exits.
</source>
        <extracomment>Keep the option names as they are, and each line within 80 columns.</extracomment>
        <translation>Opções:
  -h, --help     Mostra esta ajuda e sai.
  -v, --version  Mostra a versão e sai.
</translation>
    </message>
    <message>
        <source>Environment:</source>
        <translation>Variáveis de ambiente:</translation>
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
        <translation>Relógio mundial</translation>
    </message>
    <message>
        <source>See where it is day and night on a map of the world, and the time of chosen cities</source>
        <extracomment>The desktop entry&apos;s Comment.</extracomment>
        <translation>Veja em um mapa-múndi onde é dia e onde é noite, e a hora de cidades escolhidas</translation>
    </message>
    <message>
        <source>clock;time;time zone;world;map;night;sun;daylight;</source>
        <extracomment>The desktop entry&apos;s Keywords. Search words separated by semicolons, with one at the end.</extracomment>
        <translation>relógio;hora;horário;fuso horário;mundo;mapa;noite;sol;dia;luz do dia;relógio mundial;</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Orla Vex Help</source>
        <translation>Ajuda do Orla Vex</translation>
    </message>
    <message>
        <source>Orla Vex shows a map of the whole world with the part of the earth that is in night darkened. The map is turned so that the sun stands in the middle of the window: local midnight lies at its left and right edges. It repaints itself every 15 seconds and whenever the system time, the window size or the regional settings change.</source>
        <translation>O Orla Vex mostra um mapa do mundo inteiro com a parte da Terra que está de noite escurecida. O mapa é girado de modo que o Sol fique no meio da janela: a meia-noite local fica nas bordas esquerda e direita. Ele se redesenha a cada 15 segundos e sempre que a hora do sistema, o tamanho da janela ou as configurações regionais mudam.</translation>
    </message>
    <message>
        <source>Along the bottom of the window a strip of up to twelve clocks shows the local time of chosen cities. A small white oval at the top right of a clock means that its city is on daylight-saving time.</source>
        <translation>Ao longo da parte inferior da janela, uma faixa com até doze relógios mostra a hora local de cidades escolhidas. Um pequeno oval branco no canto superior direito de um relógio indica que a cidade dele está no horário de verão.</translation>
    </message>
    <message>
        <source>Menus: [[302|File]], [[303|Display]], [[301|Time]], [[300|Help]].</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>Menus: [[302|Arquivo]], [[303|Exibir]], [[301|Hora]], [[300|Ajuda]].</translation>
    </message>
    <message>
        <source>Dialogs: [[100|Map Features]], [[200|Colors]], [[202|Clocks]], [[105|Choose City]], [[203|Time Zone]], [[204|Date and Time Changed]].</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>Diálogos: [[100|Elementos do mapa]], [[200|Cores]], [[202|Relógios]], [[105|Escolher cidade]], [[203|Fuso horário]], [[204|Data e hora alteradas]].</translation>
    </message>
    <message>
        <source>Settings are kept in OVEX.INI in the settings directory and restored at the next start: see [[400|Using Orla Vex]].</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>As configurações ficam guardadas em OVEX.INI, na pasta de configurações, e são restauradas na próxima inicialização: veja [[400|Como usar o Orla Vex]].</translation>
    </message>
    <message>
        <source>Map Features</source>
        <translation>Elementos do mapa</translation>
    </message>
    <message>
        <source>The Map Features dialog switches the map&apos;s features on and off: latitude and longitude lines, international borders, the international date line and the clock strip.</source>
        <translation>O diálogo Elementos do mapa liga e desliga os elementos do mapa: as linhas de latitude e longitude, as fronteiras internacionais, a linha internacional de data e a faixa de relógios.</translation>
    </message>
    <message>
        <source>With the date line switched on, a label stands on either side of it at the top of the map. Choose Date to show the calendar date that holds on each side, or Day of Week to show the weekday.</source>
        <translation>Com a linha de data ligada, um rótulo aparece de cada lado dela, no alto do mapa. Escolha “Data” para mostrar a data do calendário válida de cada lado, ou “Dia da semana” para mostrar o dia da semana.</translation>
    </message>
    <message>
        <source>Cities marks the city of every clock on the map: a small white dot at the city&apos;s place with the clock&apos;s label beside it, drawn over the night so that it is never darkened, and on a dark box when Text Background is set in the Colors dialog. A label goes to the right of its dot, or to the left, above or below it where that is taken or would leave the map; a label with no room anywhere is left out, and its dot still shows. The marks follow the turn of the map: a city at the left or right edge is shown whole at the edge where it stands.</source>
        <translation>“Cidades” marca no mapa a cidade de cada relógio: um pequeno ponto branco no local da cidade com o rótulo do relógio ao lado, desenhados por cima da noite para nunca ficarem escurecidos, com o rótulo sobre uma caixa escura quando “Fundo do texto” está marcado no diálogo “Cores”. Um rótulo fica à direita do seu ponto, ou à esquerda, acima ou abaixo dele quando esse lugar está ocupado ou o rótulo sairia do mapa; um rótulo que não cabe em lugar nenhum é omitido, e seu ponto continua aparecendo. As marcas acompanham o giro do mapa: uma cidade na borda esquerda ou direita é mostrada inteira na borda onde está.</translation>
    </message>
    <message>
        <source>No Features hides every feature and the clocks at once; the other switches are then disabled. OK redraws the map with the new choices; Cancel leaves everything as it was. The choices are saved when the program ends.</source>
        <translation>“Nenhum elemento” oculta todos os elementos e os relógios de uma vez; as outras opções ficam desativadas. “OK” redesenha o mapa com as novas escolhas; “Cancelar” deixa tudo como estava. As escolhas são salvas quando o programa é encerrado.</translation>
    </message>
    <message>
        <source>Choose City</source>
        <translation>Escolher cidade</translation>
    </message>
    <message>
        <source>The Choose City dialog lists the cities whose time a clock can show: the cities of the world of 15,000 people or more, every capital, and a city for every time zone. Type in the search field above the list to find a city by its name, its region or its country; letter case and accents do not matter. The list shows the best matches first, names that begin with what you typed before the others, larger places first, and the first match is selected, so Enter gives it to the clock; the Down key moves into the list. Select a city and choose OK to give it to the clock, or choose None to take the clock away. Cancel leaves the clock as it was. The clock shows the city&apos;s name up to its first comma.</source>
        <translation>O diálogo Escolher cidade lista as cidades cuja hora um relógio pode mostrar: as cidades do mundo com 15.000 habitantes ou mais, todas as capitais e uma cidade para cada fuso horário. Digite no campo de pesquisa acima da lista para encontrar uma cidade pelo nome, pela região ou pelo país; maiúsculas, minúsculas e acentos não fazem diferença. A lista mostra primeiro as melhores correspondências: os nomes que começam com o que você digitou vêm antes dos outros, e os lugares maiores antes dos menores. A primeira correspondência fica selecionada, então Enter a atribui ao relógio; a tecla Seta para baixo leva à lista. Selecione uma cidade e escolha “OK” para atribuí-la ao relógio, ou escolha “Nenhuma” para remover o relógio. “Cancelar” deixa o relógio como estava. O relógio mostra o nome da cidade até a primeira vírgula.</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Cores</translation>
    </message>
    <message>
        <source>The Color dialog sets the brightness of the map by day and the darkness of the night.</source>
        <translation>O diálogo Cor define o brilho do mapa de dia e a escuridão da noite.</translation>
    </message>
    <message>
        <source>The left scroll bar sets the day intensity: the sea, the lakes and the land are drawn in blue and green of that brightness. The right scroll bar sets the night mask: the higher it is, the less the night darkens the map. The preview between them shows the sea and land by day and by night as you move the bars.</source>
        <translation>A barra de rolagem da esquerda define a intensidade do dia: o mar, os lagos e a terra são desenhados em azul e verde com esse brilho. A barra de rolagem da direita define a máscara da noite: quanto mais alto o valor, menos a noite escurece o mapa. A prévia entre elas mostra o mar e a terra de dia e de noite enquanto você move as barras.</translation>
    </message>
    <message>
        <source>From the keyboard: Tab moves from one bar to the other; the arrow keys move a bar by one, Page Up and Page Down by ten, Home and End to 0 and 255.</source>
        <translation>Pelo teclado: Tab passa de uma barra para a outra; as setas movem uma barra de um em um, Page Up e Page Down de dez em dez, Home e End até 0 e 255.</translation>
    </message>
    <message>
        <source>Text Background puts the date-line labels and the title on dark boxes, so that they stay readable on light colours. OK applies and saves the colours at once.</source>
        <translation>“Fundo do texto” coloca os rótulos da linha de data e o título sobre caixas escuras, para que continuem legíveis com cores claras. “OK” aplica e salva as cores na hora.</translation>
    </message>
    <message>
        <source>Clocks</source>
        <translation>Relógios</translation>
    </message>
    <message>
        <source>The Specify Clocks dialog chooses the cities of the twelve clocks along the bottom of the window.</source>
        <translation>O diálogo Definir relógios escolhe as cidades dos doze relógios ao longo da parte inferior da janela.</translation>
    </message>
    <message>
        <source>Each row is one clock. Its button opens [[105|Choose City]] to pick the clock&apos;s city, or to clear it. The drop-down list beside it decides how the clock treats daylight-saving time: Default follows the city&apos;s own rule, Yes always adds an hour, No never does.</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>Cada linha é um relógio. O botão dela abre [[105|Escolher cidade]] para escolher a cidade do relógio ou removê-la. A lista suspensa ao lado decide como o relógio trata o horário de verão: “Padrão” segue a regra da própria cidade, “Sim” sempre adiciona uma hora, “Não” nunca adiciona.</translation>
    </message>
    <message>
        <source>OK takes the new cities; the clocks are saved when the program ends. A clock whose city is None is not shown.</source>
        <translation>“OK” aceita as novas cidades; os relógios são salvos quando o programa é encerrado. Um relógio sem cidade não é mostrado.</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Fuso horário</translation>
    </message>
    <message>
        <source>The Time Zone dialog tells Orla Vex how to read the computer&apos;s clock. With Use the system&apos;s time zone ticked, as it is until you state a zone yourself, the program takes the exact time from the system, so the night and every clock are right in any zone and across every change to and from summer time; the list and Daylight Savings Time are then greyed and show the zone of the list nearest the system&apos;s, and whether the system is on summer time. Choose OK with the box ticked to go back to the system&apos;s time zone after you had chosen one of your own.</source>
        <translation>O diálogo Fuso horário informa ao Orla Vex como interpretar o relógio do computador. Com “Usar o fuso horário do sistema” marcado, como fica até você indicar um fuso por conta própria, o programa obtém a hora exata do sistema, de modo que a noite e todos os relógios ficam corretos em qualquer fuso e em cada entrada e saída do horário de verão; a lista e “Horário de verão” ficam então acinzentados e mostram o fuso da lista mais próximo do fuso do sistema e se o sistema está no horário de verão. Escolha “OK” com a caixa marcada para voltar ao fuso horário do sistema depois de ter escolhido um fuso próprio.</translation>
    </message>
    <message>
        <source>To state the zone yourself, clear the box, select the zone the computer&apos;s clock keeps, tick Daylight Savings Time while that clock is on summer time, and choose OK. The program then works out every time from the computer&apos;s clock and these two settings, so they must be right for the night and the clocks to be right, and you must tick or clear the box yourself when summer time begins or ends. The settings are saved at once.</source>
        <translation>Para indicar o fuso você mesmo, desmarque a caixa, selecione o fuso que o relógio do computador segue, marque “Horário de verão” enquanto esse relógio estiver no horário de verão e escolha “OK”. O programa passa então a calcular todas as horas a partir do relógio do computador e dessas duas configurações; por isso elas precisam estar certas para que a noite e os relógios fiquem certos, e você mesmo precisa marcar ou desmarcar a caixa quando o horário de verão começar ou terminar. As configurações são salvas na hora.</translation>
    </message>
    <message>
        <source>Date and Time Changed</source>
        <translation>Data e hora alteradas</translation>
    </message>
    <message>
        <source>You started the system&apos;s date and time settings during this run. Choose Yes to open them once more and check the date and time, or No to end the program without them.</source>
        <translation>Você abriu as configurações de data e hora do sistema durante esta execução. Escolha “Sim” para abri-las mais uma vez e verificar a data e a hora, ou “Não” para encerrar o programa sem abri-las.</translation>
    </message>
    <message>
        <source>Help menu</source>
        <translation>Menu Ajuda</translation>
    </message>
    <message>
        <source>Contents shows the contents of this help. How to Use Help explains the help window. About Orla Vex shows the program&apos;s name and version.</source>
        <translation>“Conteúdo” mostra o conteúdo desta ajuda. “Como usar a Ajuda” explica a janela de ajuda. “Sobre o Orla Vex” mostra o nome e a versão do programa.</translation>
    </message>
    <message>
        <source>Time menu</source>
        <translation>Menu Hora</translation>
    </message>
    <message>
        <source>Clocks chooses the cities of the clocks ([[202|Clocks]]). Current Time Zone tells the program which zone the computer&apos;s clock keeps ([[203|Time Zone]]). Set Date / Time opens the system&apos;s date and time settings, after a warning.</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>“Relógios” escolhe as cidades dos relógios ([[202|Relógios]]). “Fuso horário atual” informa ao programa qual fuso o relógio do computador segue ([[203|Fuso horário]]). “Ajustar data e hora” abre as configurações de data e hora do sistema, depois de um aviso.</translation>
    </message>
    <message>
        <source>File menu</source>
        <translation>Menu Arquivo</translation>
    </message>
    <message>
        <source>Exit ends Orla Vex. The window&apos;s place and size, the map features and the clocks are saved for the next start.</source>
        <translation>“Sair” encerra o Orla Vex. A posição e o tamanho da janela, os elementos do mapa e os relógios são salvos para a próxima inicialização.</translation>
    </message>
    <message>
        <source>Display menu</source>
        <translation>Menu Exibir</translation>
    </message>
    <message>
        <source>Map Features (Ctrl+M or Enter) switches the map&apos;s lines, borders, date line and clocks on and off ([[100|Map Features]]). Colors (Ctrl+C) sets the day and night colours ([[200|Colors]]).</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>“Elementos do mapa” (Ctrl+M ou Enter) liga e desliga as linhas, as fronteiras, a linha de data e os relógios do mapa ([[100|Elementos do mapa]]). “Cores” (Ctrl+C) define as cores do dia e da noite ([[200|Cores]]).</translation>
    </message>
    <message>
        <source>Using Orla Vex</source>
        <translation>Como usar o Orla Vex</translation>
    </message>
    <message>
        <source>Press F1 while a menu or a dialog is open for help on it; F1 in the main window shows the contents of this help.</source>
        <translation>Pressione F1 com um menu ou um diálogo aberto para obter ajuda sobre ele; F1 na janela principal mostra o conteúdo desta ajuda.</translation>
    </message>
    <message>
        <source>The settings file OVEX.INI lives in the settings directory, normally ~/.config/orlavex. The window&apos;s place and size, the map features and the clocks are written when the program ends; the colours and the time zone when their dialogs are confirmed.</source>
        <translation>O arquivo de configurações OVEX.INI fica na pasta de configurações, normalmente ~/.config/orlavex. A posição e o tamanho da janela, os elementos do mapa e os relógios são gravados quando o programa é encerrado; as cores e o fuso horário, quando os respectivos diálogos são confirmados.</translation>
    </message>
    <message>
        <source>How to Use Help</source>
        <translation>Como usar a Ajuda</translation>
    </message>
    <message>
        <source>The help window shows one page at a time. Underlined words are links: click one to go to the page it names.</source>
        <translation>A janela de ajuda mostra uma página por vez. As palavras sublinhadas são links: clique em um deles para ir à página que ele indica.</translation>
    </message>
    <message>
        <source>Back returns to the page you saw before. Contents shows the contents page of the help file you are reading. Close closes the help window; it also closes when the program that opened it ends.</source>
        <translation>“Voltar” retorna à página que você viu antes. “Conteúdo” mostra a página de conteúdo do arquivo de ajuda que você está lendo. “Fechar” fecha a janela de ajuda; ela também se fecha quando o programa que a abriu é encerrado.</translation>
    </message>
    <message>
        <source>Press F1 in a program&apos;s dialog or open menu for help on it.</source>
        <translation>Pressione F1 em um diálogo ou menu aberto de um programa para obter ajuda sobre ele.</translation>
    </message>
    <message>
        <source>Twilight shows the night&apos;s edge as three bands of growing darkness between day and night: civil, nautical and astronomical twilight, where the sun stands up to 6°, 6° to 12° and 12° to 18° below the horizon. Each band is darkened a step more than the one before it, in even steps from the day towards the night mask of the [[200|Colors]] dialog; beyond them lies the night. With a night mask that does not darken the night at all, there is no twilight either.</source>
        <extracomment>Keep each link [[target|text]] and its target as they are; translate only the text after the bar.</extracomment>
        <translation>“Crepúsculo” mostra a borda da noite como três faixas de escuridão crescente entre o dia e a noite: os crepúsculos civil, náutico e astronômico, em que o sol fica até 6°, de 6° a 12° e de 12° a 18° abaixo do horizonte. Cada faixa é escurecida um passo a mais que a anterior, em passos iguais desde o dia até a máscara da noite do diálogo [[200|Cores]]; além delas fica a noite. Com uma máscara da noite que não escurece a noite de forma alguma, também não há crepúsculo.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Voltar</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Conteúdo</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>The help file %1 could not be found.</source>
        <translation>O arquivo de ajuda %1 não foi encontrado.</translation>
    </message>
    <message>
        <source>Help - %1</source>
        <extracomment>The help window&apos;s title: %1 is the page&apos;s title.</extracomment>
        <translation>Ajuda - %1</translation>
    </message>
    <message>
        <source>The help file %1 has no topic %2.</source>
        <translation>O arquivo de ajuda %1 não tem o tópico %2.</translation>
    </message>
    <message>
        <source>The help file %1 has no contents page.</source>
        <translation>O arquivo de ajuda %1 não tem página de conteúdo.</translation>
    </message>
</context>
<context>
    <name>Manual</name>
    <message>
        <source>draw the Orla Vex map to a picture</source>
        <extracomment>The one-line summary of the manual page orlavex-render.1.in.</extracomment>
        <translation>desenha o mapa do Orla Vex em uma imagem</translation>
    </message>
    <message>
        <source>world clock with a map of day and night</source>
        <extracomment>The one-line summary of the manual page orlavex.1.in.</extracomment>
        <translation>relógio mundial com um mapa do dia e da noite</translation>
    </message>
</context>
<context>
    <name>MapDescription</name>
    <message>
        <source>%1 N</source>
        <extracomment>The latitude north or south of the equator, as a screen reader speaks the map: %1 is the degrees.</extracomment>
        <translation>%1 N</translation>
    </message>
    <message>
        <source>%1 S</source>
        <translation>%1 S</translation>
    </message>
    <message>
        <source>%1 E</source>
        <extracomment>The longitude east or west of Greenwich: %1 is the degrees.</extracomment>
        <translation>%1 L</translation>
    </message>
    <message>
        <source>%1 W</source>
        <translation>%1 O</translation>
    </message>
    <message>
        <source>The sun is overhead at %1, %2, and local midnight lies at %3 along the left and right edges.</source>
        <extracomment>The map as a screen reader speaks it: %1, %2 the sun&apos;s latitude and longitude, %3 the longitude of midnight.</extracomment>
        <translation>O Sol está a pino no ponto %1, %2, e a meia-noite local fica em %3, ao longo das bordas esquerda e direita.</translation>
    </message>
    <message>
        <source>The sun is overhead at %1, %2, local midnight lies at %3 along the left and right edges, and the date line has %4 to its west and %5 to its east.</source>
        <extracomment>As above, with the dates either side of the date line: %4 the date to its west, %5 the one to its east.</extracomment>
        <translation>O Sol está a pino no ponto %1, %2, a meia-noite local fica em %3, ao longo das bordas esquerda e direita, e a linha de data separa %4, a oeste, de %5, a leste.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the cities the map marks: %1 the cities so far, %2 the next; the last one is joined by &quot; and &quot;.</extracomment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>The map marks %1.</source>
        <extracomment>%1 the cities whose marks the map shows.</extracomment>
        <translation>O mapa marca %1.</translation>
    </message>
</context>
<context>
    <name>MapOptDlg</name>
    <message>
        <source>No Features</source>
        <translation>Nenhum elemento</translation>
    </message>
    <message>
        <source>Cities</source>
        <translation>Cidades</translation>
    </message>
    <message>
        <source>Latitude / Longitude Lines</source>
        <translation>Linhas de latitude/longitude</translation>
    </message>
    <message>
        <source>International Borders</source>
        <translation>Fronteiras internacionais</translation>
    </message>
    <message>
        <source>International Dateline</source>
        <translation>Linha internacional de data</translation>
    </message>
    <message>
        <source>Clocks</source>
        <translation>Relógios</translation>
    </message>
    <message>
        <source>Twilight</source>
        <translation>Crepúsculo</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Day of Week</source>
        <translation>Dia da semana</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Dateline</source>
        <translation>Linha de data</translation>
    </message>
    <message>
        <source>Map Features</source>
        <translation>Elementos do mapa</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Map Features...	CTRL+M</source>
        <extracomment>The shortcut after the tab stays CTRL+M.</extracomment>
        <translation>&amp;Elementos do mapa...	CTRL+M</translation>
    </message>
    <message>
        <source>&amp;Colors...	CTRL+C</source>
        <extracomment>The shortcut after the tab stays CTRL+C.</extracomment>
        <translation>&amp;Cores...	CTRL+C</translation>
    </message>
    <message>
        <source>&amp;Clocks...</source>
        <translation>&amp;Relógios...</translation>
    </message>
    <message>
        <source>Current Time &amp;Zone...</source>
        <translation>&amp;Fuso horário atual...</translation>
    </message>
    <message>
        <source>&amp;Set Date / Time...</source>
        <translation>&amp;Ajustar data e hora...</translation>
    </message>
    <message>
        <source>&amp;Contents	F1</source>
        <extracomment>The shortcut after the tab stays F1.</extracomment>
        <translation>&amp;Conteúdo	F1</translation>
    </message>
    <message>
        <source>&amp;How to Use Help</source>
        <translation>Como &amp;usar a Ajuda</translation>
    </message>
    <message>
        <source>&amp;About Orla Vex...</source>
        <translation>&amp;Sobre o Orla Vex...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>&amp;Time</source>
        <translation>&amp;Hora</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Nenhuma</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>Choose City</source>
        <translation>Escolher cidade</translation>
    </message>
    <message>
        <source>Search for a city, a region or a country</source>
        <translation>Pesquise uma cidade, uma região ou um país</translation>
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
        <translation>Uso: orlavex-render [opções]
Desenha a janela principal do Orla Vex fora da tela, com as configurações da
pasta de configurações, em um tamanho e momento dados, e salva a área cliente
como uma imagem.

Opções:
  --at &quot;YYYY-MM-DD HH:MM:SS&quot;  a hora local do relógio do computador a desenhar
                              (padrão: agora)
  --size WxH                  a área cliente em pixels, cada lado de 1 a 16384
                              (padrão 1280x800)
  --scale F                   pixels do dispositivo por pixel, de 1 a 4
                              (padrão 1): a imagem fica F vezes maior,
                              desenhada como em uma tela HiDPI; no máximo 16384
                              pixels por lado e 134217728 pixels no total
  --output FILE               a imagem, no formato indicado pela extensão
                              (padrão orlavex.png)
  --print-sun                 imprime &quot;sun longitude=L declination=D seam=S&quot;;
                              falha quando a faixa de relógios não deixa mapa
  --print-clocks              imprime uma linha por relógio: posição, rótulo,
                              texto da hora e 1 quando a cidade está no horário
                              de verão, separados por tabulações
  -h, --help                  mostra esta ajuda e sai
  -v, --version               mostra a versão e sai

Toda opção com valor também aceita a forma --option=value. Uma imagem é
gravada quando --output é dado ou quando nenhuma opção --print-... é dada.
Status de saída: 0 em caso de sucesso, 2 quando um argumento está errado, 1
quando a imagem não pode ser gravada ou não há mapa para --print-sun.
</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>Sunday</source>
        <extracomment>Weekday on the map&apos;s date line. At most 13 characters.</extracomment>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Segunda-feira</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Terça-feira</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Quarta-feira</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Quinta-feira</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Sexta-feira</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>New Zealand Standard Time (UTC+12)</source>
        <extracomment>Time-zone name with its offset from UTC, as people write it. At most 39 characters.</extracomment>
        <translation>Horário da Nova Zelândia (UTC+12)</translation>
    </message>
    <message>
        <source>Solomon Islands Time (UTC+11)</source>
        <translation>Horário das Ilhas Salomão (UTC+11)</translation>
    </message>
    <message>
        <source>Chamorro Standard Time (UTC+10)</source>
        <translation>Horário Padrão de Chamorro (UTC+10)</translation>
    </message>
    <message>
        <source>Australian Central Time (UTC+9:30)</source>
        <translation>Horário da Austrália Central (UTC+9:30)</translation>
    </message>
    <message>
        <source>Japan Standard Time (UTC+9)</source>
        <translation>Horário Padrão do Japão (UTC+9)</translation>
    </message>
    <message>
        <source>Moluccas Time (UTC+8:30)</source>
        <translation>Horário das Molucas (UTC+8:30)</translation>
    </message>
    <message>
        <source>China Standard Time (UTC+8)</source>
        <translation>Horário Padrão da China (UTC+8)</translation>
    </message>
    <message>
        <source>Java Time (UTC+7:30)</source>
        <translation>Horário de Java (UTC+7:30)</translation>
    </message>
    <message>
        <source>Western Indonesia Time (UTC+7)</source>
        <translation>Horário da Indonésia Ocidental (UTC+7)</translation>
    </message>
    <message>
        <source>Myanmar Time (UTC+6:30)</source>
        <translation>Horário de Mianmar (UTC+6:30)</translation>
    </message>
    <message>
        <source>Omsk Time (UTC+6)</source>
        <translation>Horário de Omsk (UTC+6)</translation>
    </message>
    <message>
        <source>India Standard Time (UTC+5:30)</source>
        <translation>Horário Padrão da Índia (UTC+5:30)</translation>
    </message>
    <message>
        <source>Yekaterinburg Time (UTC+5)</source>
        <translation>Horário de Ecaterimburgo (UTC+5)</translation>
    </message>
    <message>
        <source>Afghanistan Time (UTC+4:30)</source>
        <translation>Horário do Afeganistão (UTC+4:30)</translation>
    </message>
    <message>
        <source>Samara Time (UTC+4)</source>
        <translation>Horário de Samara (UTC+4)</translation>
    </message>
    <message>
        <source>Iran Standard Time (UTC+3:30)</source>
        <translation>Horário Padrão do Irã (UTC+3:30)</translation>
    </message>
    <message>
        <source>Arabia Standard Time (UTC+3)</source>
        <translation>Horário Padrão da Arábia (UTC+3)</translation>
    </message>
    <message>
        <source>Eastern European Time (UTC+2)</source>
        <translation>Horário da Europa Oriental (UTC+2)</translation>
    </message>
    <message>
        <source>Central European Time (UTC+1)</source>
        <translation>Horário da Europa Central (UTC+1)</translation>
    </message>
    <message>
        <source>Greenwich Mean Time (UTC)</source>
        <translation>Horário de Greenwich (UTC)</translation>
    </message>
    <message>
        <source>Cape Verde Time (UTC-1)</source>
        <translation>Horário de Cabo Verde (UTC-1)</translation>
    </message>
    <message>
        <source>Fernando de Noronha Time (UTC-2)</source>
        <translation>Horário de Fernando de Noronha (UTC-2)</translation>
    </message>
    <message>
        <source>Brasília Time (UTC-3)</source>
        <translation>Horário de Brasília (UTC-3)</translation>
    </message>
    <message>
        <source>Newfoundland Standard Time (UTC-3:30)</source>
        <translation>Horário Padrão da Terra Nova (UTC-3:30)</translation>
    </message>
    <message>
        <source>Atlantic Standard Time (UTC-4)</source>
        <translation>Horário Padrão do Atlântico (UTC-4)</translation>
    </message>
    <message>
        <source>Eastern Standard Time (UTC-5)</source>
        <translation>Horário Padrão do Leste (UTC-5)</translation>
    </message>
    <message>
        <source>Central Standard Time (UTC-6)</source>
        <translation>Horário Padrão Central (UTC-6)</translation>
    </message>
    <message>
        <source>Mountain Standard Time (UTC-7)</source>
        <translation>Horário Padrão das Montanhas (UTC-7)</translation>
    </message>
    <message>
        <source>Pacific Standard Time (UTC-8)</source>
        <translation>Horário Padrão do Pacífico (UTC-8)</translation>
    </message>
    <message>
        <source>Alaska Standard Time (UTC-9)</source>
        <translation>Horário Padrão do Alasca (UTC-9)</translation>
    </message>
    <message>
        <source>Hawaii-Aleutian Standard Time (UTC-10)</source>
        <translation>Horário do Havaí e Aleutas (UTC-10)</translation>
    </message>
    <message>
        <source>Old Hawaii Time (UTC-10:30)</source>
        <translation>Antigo Horário do Havaí (UTC-10:30)</translation>
    </message>
    <message>
        <source>Samoa Standard Time (UTC-11)</source>
        <translation>Horário Padrão de Samoa (UTC-11)</translation>
    </message>
    <message>
        <source>International Date Line West (UTC-12)</source>
        <translation>Oeste da Linha de Data (UTC-12)</translation>
    </message>
    <message>
        <source>This opens the system&apos;s date and time settings to change the date and time.</source>
        <extracomment>Set Date/Time warning. At most 79 characters.</extracomment>
        <translation>Isto abre as configurações de data e hora do sistema para alterá-las.</translation>
    </message>
    <message>
        <source>Cannot start a date and time tool (tried %1). Set ORLAVEX_DATETIME_TOOL to the command line of the one to use.</source>
        <extracomment>%1 is the command, or the list of commands, tried. Keep ORLAVEX_DATETIME_TOOL as it is. At most 199 characters.</extracomment>
        <translation>Não foi possível iniciar uma ferramenta de data e hora (tentativas: %1). Defina ORLAVEX_DATETIME_TOOL com a linha de comando da ferramenta a usar.</translation>
    </message>
    <message>
        <source>No Timers Available - Program will terminate</source>
        <extracomment>At most 119 characters.</extracomment>
        <translation>Nenhum temporizador disponível - o programa será encerrado</translation>
    </message>
    <message>
        <source>Not enough memory to run Orla Vex.</source>
        <extracomment>At most 79 characters.</extracomment>
        <translation>Memória insuficiente para executar o Orla Vex.</translation>
    </message>
    <message>
        <source>Default</source>
        <extracomment>Daylight-saving choice of a clock: the city&apos;s own rule. At most 13 characters.</extracomment>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>Daylight-saving choice of a clock: always on. At most 13 characters.</extracomment>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Daylight-saving choice of a clock: always off. At most 13 characters.</extracomment>
        <translation>Não</translation>
    </message>
    <message>
        <source>Orla Vex cannot run on this version of the system.</source>
        <extracomment>At most 79 characters.</extracomment>
        <translation>O Orla Vex não pode ser executado nesta versão do sistema.</translation>
    </message>
</context>
<context>
    <name>TimeZoneDlg</name>
    <message>
        <source>&amp;Use the system&apos;s time zone</source>
        <translation>&amp;Usar o fuso horário do sistema</translation>
    </message>
    <message>
        <source>Daylight Savings Time</source>
        <translation>Horário de verão</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>Select Your Time Zone:</source>
        <translation>Selecione seu fuso horário:</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Fuso horário</translation>
    </message>
</context>
</TS>
