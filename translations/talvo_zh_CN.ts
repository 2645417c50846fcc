<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>BoardLook</name>
    <message>
        <source>Please select File...New Game (F5)</source>
        <translation>请选择“文件”&gt;“新游戏...”（F5）</translation>
    </message>
    <message>
        <source>(Skill Level)</source>
        <translation>（难度）</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名字</translation>
    </message>
</context>
<context>
    <name>BoardSpeech</name>
    <message>
        <source>Row %1, column %2: %3</source>
        <translation>第 %1 行，第 %2 列：%3</translation>
    </message>
    <message>
        <source>Row %1, column %2, face down, cheat mode shows %3</source>
        <translation>第 %1 行，第 %2 列，未翻开，作弊模式显示 %3</translation>
    </message>
    <message>
        <source>Row %1, column %2, face down</source>
        <translation>第 %1 行，第 %2 列，未翻开</translation>
    </message>
    <message>
        <source>Row %1, column %2, taken, cheat mode shows %3</source>
        <translation>第 %1 行，第 %2 列，已消除，作弊模式显示 %3</translation>
    </message>
    <message>
        <source>Row %1, column %2, taken</source>
        <translation>第 %1 行，第 %2 列，已消除</translation>
    </message>
    <message>
        <source>Its number is red.</source>
        <translation>它的数字是红色的。</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3.</source>
        <translation>第 %1 行，第 %2 列：%3。</translation>
    </message>
    <message>
        <source>%1 turned up row %2, column %3: %4, and row %5, column %6: %7.</source>
        <translation>%1 翻开了第 %2 行第 %3 列的 %4，以及第 %5 行第 %6 列的 %7。</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <translation>轮到 %1。</translation>
    </message>
    <message>
        <source>Both squares are face down again.</source>
        <translation>两个方块都已翻回背面。</translation>
    </message>
    <message>
        <source>Both squares are taken.</source>
        <translation>两个方块都已消除。</translation>
    </message>
    <message>
        <source>New game on the %1 X %1 grid.</source>
        <translation>新游戏开始，网格为 %1 X %1。</translation>
    </message>
    <message>
        <source>The arrow keys move over the squares, Space or Enter turns one up, and F8 says the scores.</source>
        <translation>用方向键在方块之间移动，按空格键或回车键翻开方块，按 F8 播报比分。</translation>
    </message>
    <message>
        <source>No game is dealt yet: F5 starts a new game.</source>
        <translation>还没有开局：按 F5 开始新游戏。</translation>
    </message>
    <message>
        <source>Cheat mode on: every square shows its number.</source>
        <translation>作弊模式已开启：每个方块都显示数字。</translation>
    </message>
    <message>
        <source>Cheat mode off.</source>
        <translation>作弊模式已关闭。</translation>
    </message>
    <message>
        <source>%1: matches %2, moves %3, wins %4, losses %5, ties %6.</source>
        <translation>%1：配对 %2 个，步数 %3，胜 %4 局，负 %5 局，平 %6 局。</translation>
    </message>
</context>
<context>
    <name>HelpTopics</name>
    <message>
        <source>       Amnestic:</source>
        <translation>       健忘：</translation>
    </message>
    <message>
        <source>       Computer remembers the value of none of the viewed squares</source>
        <translation>       电脑不会记住任何已看过方块的数字</translation>
    </message>
    <message>
        <source>       Easy:</source>
        <translation>       简单：</translation>
    </message>
    <message>
        <source>       Computer remembers the value of 10% of the viewed squares</source>
        <translation>       电脑记住已看过方块中 10% 的数字</translation>
    </message>
    <message>
        <source>       Medium:</source>
        <translation>       中等：</translation>
    </message>
    <message>
        <source>       Computer remembers the value of 25% of the viewed squares</source>
        <translation>       电脑记住已看过方块中 25% 的数字</translation>
    </message>
    <message>
        <source>       Difficult:</source>
        <translation>       困难：</translation>
    </message>
    <message>
        <source>       Computer remembers the value of 50% of the viewed squares</source>
        <translation>       电脑记住已看过方块中 50% 的数字</translation>
    </message>
    <message>
        <source>       Savant:</source>
        <translation>       天才：</translation>
    </message>
    <message>
        <source>       Computer remembers the value of all of the viewed squares</source>
        <translation>       电脑记住所有已看过方块的数字</translation>
    </message>
    <message>
        <source>Two players take turns choosing two squares, one at a time. A chosen square turns from cyan to yellow and shows its number. A player who remembers where the partner of the first square lies can choose it; otherwise the second square is a guess.</source>
        <translation>两名玩家轮流选择两个方块，每次选一个。被选中的方块由青色变为黄色，并显示它的数字。如果玩家记得第一个方块的配对方块在哪里，就可以直接选中它；否则第二个方块只能靠猜。</translation>
    </message>
    <message>
        <source>A matching pair scores one point and leaves play: both squares turn from yellow to grey and can no longer be chosen. A pair that does not match turns back to question marks on cyan, and either player may choose those squares again.</source>
        <translation>配对成功可得一分，这两个方块随即退出游戏：它们由黄色变为灰色，不能再被选择。没有配对成功的两个方块会变回青底问号，双方玩家都可以再次选择它们。</translation>
    </message>
    <message>
        <source>On the 8 X 8 grid there are 64 squares and 32 matches. The first player to collect 17 matches wins; when each player has 16, no squares are left and the game is a draw (a tie).</source>
        <translation>8 X 8 网格上有 64 个方块，共 32 个配对。先获得 17 个配对的玩家获胜；如果双方各有 16 个配对，方块就已全部用完，本局为平局。</translation>
    </message>
    <message>
        <source>A new game can be started at any time with File...New Game... or F5, or with New Game... on the pop-up menu that a right click anywhere on the game opens. The New Game window offers two modes, &apos;Human vs. Human&apos; and &apos;Human vs. Computer&apos;.</source>
        <translation>随时可以通过“文件”&gt;“新游戏...”或 F5 开始新游戏，也可以在游戏中任意位置单击右键，在弹出菜单中选择“新游戏...”。“新游戏”窗口提供两种模式：“双人对战”和“人机对战”。</translation>
    </message>
    <message>
        <source>If playing against the computer, select the desired skill level:</source>
        <translation>如果与电脑对战，请选择所需的难度：</translation>
    </message>
    <message>
        <source>Type the players&apos; names and click OK. Cancel, or the window&apos;s close box, leaves the New Game window without starting a game.</source>
        <translation>输入玩家的名字，然后单击“确定”。单击“取消”或窗口的关闭按钮，会关闭“新游戏”窗口而不开始游戏。</translation>
    </message>
    <message>
        <source>When a name is changed while the game runs from a disk that cannot hold the records file, the win, loss and tie totals of both players start again from zero with the new game. Otherwise the stored records of names already known are fetched and shown on the board.</source>
        <translation>如果游戏从无法保存战绩文件的磁盘上运行，更改名字后，双方玩家的胜、负、平总数将随新游戏从零开始。否则，会读取已知名字保存的战绩并显示在游戏界面上。</translation>
    </message>
    <message>
        <source>To play, click two squares; the same square cannot be chosen twice in one turn. A pop-up then tells whether the two squares match, and the move count goes up by one (and the match count too, for a match). Click OK to go on.</source>
        <translation>游戏时单击两个方块；同一回合内不能两次选择同一个方块。随后会弹出窗口告诉你两个方块是否配对，步数加一（如果配对成功，配对数也加一）。单击“确定”继续。</translation>
    </message>
    <message>
        <source>When playing against the computer, the computer then chooses its two squares at once, highlights them so that they can be looked over, and announces whether it found a match. Click OK to go on.</source>
        <translation>与电脑对战时，电脑随后会立即选出它的两个方块并突出显示，以便查看，然后宣布是否找到配对。单击“确定”继续。</translation>
    </message>
    <message>
        <source>When a match wins the game while squares are still left, the winner may start a new game or keep playing; when play goes on, a pop-up offers a new game once every square has been used.</source>
        <translation>如果某次配对已决出胜负而网格上仍有方块，获胜者可以开始新游戏，也可以继续玩；继续玩时，所有方块用完后会弹出窗口，提供开始新游戏的选项。</translation>
    </message>
    <message>
        <source>To cheat and see every value, choose View...Cheat Mode (F12). Cheat mode can be switched on and off at any time while the game waits for a player to choose a square.</source>
        <translation>如果想作弊查看所有数字，请选择“查看”&gt;“作弊模式”（F12）。只要游戏在等待玩家选择方块，就可以随时开启或关闭作弊模式。</translation>
    </message>
    <message>
        <source>1) Variable Grid Size</source>
        <translation>1) 可选网格大小</translation>
    </message>
    <message>
        <source>Players can choose from six different grid sizes:</source>
        <translation>玩家可以从六种网格大小中选择：</translation>
    </message>
    <message>
        <source>       3 X 3  -    8 squares                     6 X 6  -  36 squares</source>
        <translation>       3 X 3  -    8 个方块                        6 X 6  -  36 个方块</translation>
    </message>
    <message>
        <source>       4 X 4  -  16 squares                     7 X 7  -  48 squares</source>
        <translation>       4 X 4  -  16 个方块                        7 X 7  -  48 个方块</translation>
    </message>
    <message>
        <source>       5 X 5  -  24 squares                     8 X 8  -  64 squares</source>
        <translation>       5 X 5  -  24 个方块                        8 X 8  -  64 个方块</translation>
    </message>
    <message>
        <source>2) Random Number Assignment</source>
        <translation>2) 随机分配数字</translation>
    </message>
    <message>
        <source>Every new game deals the numbers to the squares in a new random order.</source>
        <translation>每局新游戏都会以新的随机顺序把数字分配到各个方块上。</translation>
    </message>
    <message>
        <source>3) Random Computer Play Mode</source>
        <translation>3) 电脑随机选择方块</translation>
    </message>
    <message>
        <source>On its turn the computer first looks among the squares it has memorized for a pair. Failing that, it picks a square at random and looks in its memory for that square&apos;s partner; failing that too, it picks the second square at random.</source>
        <translation>轮到电脑时，它先在记住的方块中寻找一对。如果找不到，它就随机选一个方块，并在记忆中寻找与之配对的方块；如果还是找不到，就随机选择第二个方块。</translation>
    </message>
    <message>
        <source>Squares the computer picks at random show the usual grey text; squares it picks from memory show red text.</source>
        <translation>电脑随机选择的方块显示普通的灰色文字；凭记忆选择的方块显示红色文字。</translation>
    </message>
    <message>
        <source>4) Variable Computer Skill Level</source>
        <translation>4) 可选电脑难度</translation>
    </message>
    <message>
        <source>The computer can remember 0, 10, 25, 50 or 100 % of the values turned up in either player&apos;s turns. At the middle levels, which values it keeps is left to chance and differs from game to game.</source>
        <translation>对于双方回合中翻开的数字，电脑能记住 0%、10%、25%、50% 或 100%。在中间几个难度下，电脑记住哪些数字由随机决定，每局都不相同。</translation>
    </message>
    <message>
        <source>5) Cheat Mode (F12)</source>
        <translation>5) 作弊模式（F12）</translation>
    </message>
    <message>
        <source>Cheat mode shows or hides all values. Against the computer, the squares still in play that the computer has memorized show red text.</source>
        <translation>作弊模式可以显示或隐藏所有数字。与电脑对战时，仍在游戏中且已被电脑记住的方块显示红色文字。</translation>
    </message>
    <message>
        <source>6) Statistics (F9)</source>
        <translation>6) 统计（F9）</translation>
    </message>
    <message>
        <source>When the game runs from a rewritable disk (not a CD), it keeps win, loss and tie records for up to 15 players and shows them together in a table that sorts by any column you click.</source>
        <translation>游戏从可写磁盘（而非 CD）运行时，会保存最多 15 名玩家的胜、负、平战绩，并汇总显示在一张表格中，单击任意一列即可按该列排序。</translation>
    </message>
    <message>
        <source>7) Options (CTRL O)</source>
        <translation>7) 选项（Ctrl+O）</translation>
    </message>
    <message>
        <source>A default start-up configuration can be stored; it is used each time the program starts and is made of:</source>
        <translation>可以保存一套默认启动设置，每次启动程序时都会使用，包括：</translation>
    </message>
    <message>
        <source>       Grid Size            Computer Mode            Computer Skill Level</source>
        <translation>       网格大小            电脑模式            电脑难度</translation>
    </message>
    <message>
        <source>8) New Game Displays Current Settings (F5)</source>
        <translation>8) “新游戏”窗口显示当前设置（F5）</translation>
    </message>
    <message>
        <source>The New Game window opens with the current mode and player names. Changes abandoned with Cancel or the close box are discarded, and the current settings appear again the next time the window opens.</source>
        <translation>“新游戏”窗口打开时显示当前的模式和玩家名字。单击“取消”或关闭按钮放弃的更改不会保留，下次打开窗口时仍显示当前设置。</translation>
    </message>
    <message>
        <source>9) Help and Statistics Window Position and Size is Retained (F1)</source>
        <translation>9) “帮助”和“统计”窗口保留位置和大小（F1）</translation>
    </message>
    <message>
        <source>A Help or Statistics window that was moved or resized before it was closed opens again at the same place and in the same size.</source>
        <translation>关闭前移动过或调整过大小的“帮助”或“统计”窗口，再次打开时会保持原来的位置和大小。</translation>
    </message>
    <message>
        <source>When the game runs from a writable disk, it keeps a default configuration file that can be changed. Its settings are loaded into the New Game window for the first game after the program starts, and only for that game.</source>
        <translation>游戏从可写磁盘运行时，会保存一个可以修改的默认设置文件。程序启动后的第一局游戏会把其中的设置载入“新游戏”窗口，且仅限这一局。</translation>
    </message>
    <message>
        <source>The Options window opens from File...Options or CTRL O and sets the default grid size, computer mode and computer skill level.</source>
        <translation>通过“文件”&gt;“选项...”或 Ctrl+O 可以打开“选项”窗口，设置默认的网格大小、电脑模式和电脑难度。</translation>
    </message>
    <message>
        <source>The settings file, DefaultSettings.dat, lies in the same directory as the program&apos;s executable, TalvoConcentration, when the game runs from the folder it was built in. An installed game keeps it in the user&apos;s data folder instead: ~/.local/share/talvo-concentration, or $XDG_DATA_HOME/talvo-concentration when XDG_DATA_HOME is set.</source>
        <translation>如果游戏在构建它的文件夹中运行，设置文件 DefaultSettings.dat 与程序的可执行文件 TalvoConcentration 位于同一目录。已安装的游戏则把它保存在用户的数据文件夹中：~/.local/share/talvo-concentration；如果设置了 XDG_DATA_HOME，则为 $XDG_DATA_HOME/talvo-concentration。</translation>
    </message>
    <message>
        <source>There are six grid sizes. Every square needs a partner, so the number of squares must be even; the grids with an odd number of rows leave out their centre square.</source>
        <translation>共有六种网格大小。每个方块都需要一个配对方块，因此方块总数必须为偶数；行数为奇数的网格会空出正中间的方块。</translation>
    </message>
    <message>
        <source>       3 X 3  -    8 squares</source>
        <translation>       3 X 3  -    8 个方块</translation>
    </message>
    <message>
        <source>       4 X 4  -  16 squares</source>
        <translation>       4 X 4  -  16 个方块</translation>
    </message>
    <message>
        <source>       5 X 5  -  24 squares</source>
        <translation>       5 X 5  -  24 个方块</translation>
    </message>
    <message>
        <source>       6 X 6  -  36 squares</source>
        <translation>       6 X 6  -  36 个方块</translation>
    </message>
    <message>
        <source>       7 X 7  -  48 squares</source>
        <translation>       7 X 7  -  48 个方块</translation>
    </message>
    <message>
        <source>       8 X 8  -  64 squares</source>
        <translation>       8 X 8  -  64 个方块</translation>
    </message>
    <message>
        <source>When a new game starts (F5), each player picks a name from the list of players or types a new one. Up to 15 different names are stored; when 15 exist and a new name is entered, the name used least recently is deleted to make room.</source>
        <translation>开始新游戏（F5）时，每位玩家从玩家列表中选择一个名字，或者输入新名字。最多保存 15 个不同的名字；已有 15 个名字时再输入新名字，最久未使用的名字会被删除以腾出位置。</translation>
    </message>
    <message>
        <source>Three names are never deleted: &apos;Computer&apos;, &apos;Anonymous 1&apos; and &apos;Anonymous 2&apos;. The two anonymous records start again at zero every time the program starts, while the computer&apos;s scores carry over from one run to the next.</source>
        <translation>“Computer”、“Anonymous 1”和“Anonymous 2”这三个名字永远不会被删除。两个匿名玩家的战绩在每次启动程序时都会清零，而电脑的战绩会一直保留，下次运行时仍然有效。</translation>
    </message>
    <message>
        <source>Names are put into title case (the first letter of each word a capital), so that names differing only in case are not taken for different players, and they are cut to 15 characters.</source>
        <translation>名字中每个单词的首字母会改为大写，以免仅大小写不同的名字被当作不同的玩家；名字超过 15 个字符的部分会被截去。</translation>
    </message>
    <message>
        <source>View...Statistics (F9) shows the statistics of all players. Clicking a column sorts the table by that column, and clicking the same column again reverses the order.</source>
        <translation>“查看”&gt;“统计...”（F9）显示所有玩家的统计数据。单击某一列会按该列对表格排序，再次单击同一列则反转顺序。</translation>
    </message>
    <message>
        <source>Update loads the latest statistics. A new name enters the records file as soon as a game starts with it, so it can appear in the table before its first game ends.</source>
        <translation>“刷新”会载入最新的统计数据。新名字在用它开始游戏时就会写入战绩文件，因此在它的第一局结束之前就可能出现在表格中。</translation>
    </message>
    <message>
        <source>Reset deletes the records of all players except &apos;Computer&apos;, &apos;Anonymous 1&apos; and &apos;Anonymous 2&apos;, and sets their W | L | T totals to 0.</source>
        <translation>除“Computer”、“Anonymous 1”和“Anonymous 2”外，“重置”会删除所有玩家的战绩，并把这三个名字的 胜 | 负 | 平 总数设为 0。</translation>
    </message>
    <message>
        <source>Statistics for a set of players need a rewritable disk. From a CD or another write-protected disk only the two current players are counted, and changing either name sets both players&apos; W | L | T scores to 0.</source>
        <translation>要统计多名玩家，需要可写磁盘。从 CD 或其他写保护磁盘运行时，只统计当前的两名玩家，更改任一名字都会使双方的 胜 | 负 | 平 战绩归零。</translation>
    </message>
    <message>
        <source>The records file, PlayerRecords.dat, lies in the same directory as the settings file: beside the program&apos;s executable when the game runs from the folder it was built in, and in the user&apos;s data folder for an installed game, ~/.local/share/talvo-concentration, or $XDG_DATA_HOME/talvo-concentration when XDG_DATA_HOME is set.</source>
        <translation>战绩文件 PlayerRecords.dat 与设置文件位于同一目录：如果游戏在构建它的文件夹中运行，它位于程序的可执行文件旁边；如果是已安装的游戏，它位于用户的数据文件夹 ~/.local/share/talvo-concentration 中；如果设置了 XDG_DATA_HOME，则为 $XDG_DATA_HOME/talvo-concentration。</translation>
    </message>
    <message>
        <source>Player 1 can play against the computer, which plays at one of five skill levels:</source>
        <translation>玩家 1 可以与电脑对战，电脑有五种难度：</translation>
    </message>
    <message>
        <source>On its turn the computer first looks among its memorized values for a pair. Failing that, it picks a random square from the squares still in play whose values it does not know, and looks in its memory for that square&apos;s partner; failing that too, it picks a second unknown square.</source>
        <translation>轮到电脑时，它先在记住的数字中寻找一对。如果找不到，它就从仍在游戏中、数字未知的方块里随机选一个，并在记忆中寻找与之配对的方块；如果还是找不到，就再选一个未知的方块。</translation>
    </message>
    <message>
        <source>Squares the computer chooses at random show the default grey text; squares chosen from memory show red text.</source>
        <translation>电脑随机选择的方块显示默认的灰色文字；凭记忆选择的方块显示红色文字。</translation>
    </message>
    <message>
        <source>At Easy, Medium and Difficult the computer remembers only 10 %, 25 % and 50 % of the squares it sees. The share is fixed for each level, but which squares are remembered is left to chance and differs from game to game.</source>
        <translation>在“简单”、“中等”和“困难”难度下，电脑只记住它看到的方块中的 10%、25% 和 50%。每个难度的比例是固定的，但具体记住哪些方块由随机决定，每局都不相同。</translation>
    </message>
    <message>
        <source>Unknown squares are chosen at random, in a pattern that differs from game to game, so that the computer plays more like a person.</source>
        <translation>未知的方块是随机选择的，选择方式每局都不同，这样电脑玩起来更像真人。</translation>
    </message>
    <message>
        <source>View...Cheat Mode (F12) reveals every value. A pair matched while cheat mode is on has its values hidden and its background greyed, but switching cheat mode off and on again shows the values of the matched squares as well.</source>
        <translation>“查看”&gt;“作弊模式”（F12）会显示所有数字。在作弊模式开启时配对成功的两个方块，数字会被隐藏，背景变为灰色；但关闭作弊模式再重新开启后，已配对方块的数字也会显示出来。</translation>
    </message>
    <message>
        <source>Against the computer, a square still in play whose value the computer has memorized shows red text; the other squares in play show grey text.</source>
        <translation>与电脑对战时，仍在游戏中且数字已被电脑记住的方块显示红色文字；其他仍在游戏中的方块显示灰色文字。</translation>
    </message>
    <message>
        <source>Cheat mode is most fun against the computer at Easy, Medium or Difficult: you can watch which squares it memorizes (red) and which it forgets, and whether it picks from memory or at random.</source>
        <translation>在“简单”、“中等”或“困难”难度下与电脑对战时，作弊模式最有趣：你可以看到电脑记住了哪些方块（红色）、忘记了哪些，以及它是凭记忆选择还是随机选择。</translation>
    </message>
    <message>
        <source>Cheat mode is also a way to look over the board after a win or a tie: declining the new game on the pop-up that announces a winner, a tie or an empty grid keeps the board, and cheat mode then shows every value.</source>
        <translation>作弊模式也可以用来在分出胜负或打成平局后查看整个网格：如果在宣布获胜、平局或方块已用完的弹出窗口中不选“新游戏”，网格就会保留下来，这时作弊模式会显示所有数字。</translation>
    </message>
    <message>
        <source>Whether the computer memorizes a square is decided when the square is chosen, but its text turns red only when the computer&apos;s turn ends, as the player clicks &apos;OK&apos; on the &apos;Match = No&apos; pop-up. In cheat mode this shows whether the computer took its pair from memory or at random.</source>
        <translation>电脑是否记住某个方块，在选择该方块时就已决定；但要等电脑的回合结束、玩家在“配对 = 否”弹出窗口中单击“确定”时，它的文字才会变红。在作弊模式下，由此可以看出电脑是凭记忆还是随机选出这两个方块的。</translation>
    </message>
    <message>
        <source>Squares out of play are disabled: their values are hidden and their background is grey. Cheat mode shows their values again, but a disabled square always draws its text grey, so memorized squares among them cannot be told apart; only squares still in play show red.</source>
        <translation>已退出游戏的方块处于禁用状态：数字被隐藏，背景为灰色。作弊模式会再次显示它们的数字，但禁用的方块文字总是灰色，因此无法从中分辨出被电脑记住的方块；只有仍在游戏中的方块才会显示红色。</translation>
    </message>
    <message>
        <source>These notes speak of the 8 X 8 grid, but everything in them holds for every grid size. &apos;Square&apos; and &apos;card&apos; mean the same thing here.</source>
        <translation>以下说明以 8 X 8 网格为例，但所有内容都适用于每种网格大小。本说明中的“方块”和“卡片”是同一个意思。</translation>
    </message>
    <message>
        <source>1) Assigning Random Numbers to the 8 X 8 Grid of Squares</source>
        <translation>1) 为 8 X 8 网格的方块分配随机数字</translation>
    </message>
    <message>
        <source>Two arrays and one variable deal the deck:</source>
        <translation>发牌时用到两个数组和一个变量：</translation>
    </message>
    <message>
        <source>       intCardDeck()</source>
        <translation>       intCardDeck()</translation>
    </message>
    <message>
        <source>       mintDealtCards()</source>
        <translation>       mintDealtCards()</translation>
    </message>
    <message>
        <source>       intRemainingDeckSize</source>
        <translation>       intRemainingDeckSize</translation>
    </message>
    <message>
        <source>intCardDeck has 64 elements, holding the numbers 1 to 32 and then 1 to 32 again.</source>
        <translation>intCardDeck 有 64 个元素，先存放数字 1 到 32，再存放一遍 1 到 32。</translation>
    </message>
    <message>
        <source>First card: intRemainingDeckSize is set to 64. A random number from 1 to 64 picks an element of intCardDeck, whose value goes to element 64 of mintDealtCards; the picked element is then overwritten with element 64, and intRemainingDeckSize drops to 63.</source>
        <translation>第一张卡片：intRemainingDeckSize 设为 64。用 1 到 64 之间的随机数选出 intCardDeck 的一个元素，把它的值存入 mintDealtCards 的第 64 个元素；然后用第 64 个元素覆盖被选中的元素，intRemainingDeckSize 减为 63。</translation>
    </message>
    <message>
        <source>Second card: a random number from 1 to 63 picks one of the first 63 elements. Its value goes to element 63 of mintDealtCards, the picked element takes the value of element 63, and the deck size drops to 62.</source>
        <translation>第二张卡片：用 1 到 63 之间的随机数从前 63 个元素中选出一个。它的值存入 mintDealtCards 的第 63 个元素，被选中的元素改存第 63 个元素的值，牌堆大小减为 62。</translation>
    </message>
    <message>
        <source>And so on for every card: each picked element is replaced by the last element of the shrinking deck, until the last card has been dealt.</source>
        <translation>以此类推：每个被选中的元素都由不断缩小的牌堆中的最后一个元素替换，直到发完最后一张卡片。</translation>
    </message>
    <message>
        <source>2) Playing Against the Computer</source>
        <translation>2) 与电脑对战</translation>
    </message>
    <message>
        <source>In computer mode two arrays and one variable keep track of the cards in play:</source>
        <translation>在电脑模式下，用两个数组和一个变量跟踪仍在游戏中的卡片：</translation>
    </message>
    <message>
        <source>       mintComputerMemorizedCards()</source>
        <translation>       mintComputerMemorizedCards()</translation>
    </message>
    <message>
        <source>       mintUnknownCardsLocation()</source>
        <translation>       mintUnknownCardsLocation()</translation>
    </message>
    <message>
        <source>       mintUnknownCardsCount</source>
        <translation>       mintUnknownCardsCount</translation>
    </message>
    <message>
        <source>Each element of mintComputerMemorizedCards is in one of three states:</source>
        <translation>mintComputerMemorizedCards 的每个元素处于以下三种状态之一：</translation>
    </message>
    <message>
        <source>       -1             Card is out of play</source>
        <translation>       -1             卡片已退出游戏</translation>
    </message>
    <message>
        <source>        0             Card&apos;s value has not been memorized by the computer</source>
        <translation>        0             电脑没有记住卡片的数字</translation>
    </message>
    <message>
        <source>        1, ... , 32 Card&apos;s value has been memorized by the computer and remains in play</source>
        <translation>        1, ... , 32 电脑已记住卡片的数字，且卡片仍在游戏中</translation>
    </message>
    <message>
        <source>Whenever either player selects a card, a random number from 0 up to (but not including) 1 is compared with the rate of the skill level. If it is smaller, the card&apos;s value is stored in the card&apos;s element; otherwise the element stays 0. A card that is matched and taken out of play gets -1.</source>
        <translation>每当任一玩家选择一张卡片时，都会把一个 0 到 1（不含 1）之间的随机数与当前难度的记忆比率进行比较。如果随机数较小，就把卡片的数字存入该卡片对应的元素；否则该元素保持为 0。配对成功并退出游戏的卡片记为 -1。</translation>
    </message>
    <message>
        <source>On its turn the computer first searches mintComputerMemorizedCards for a pair and takes it if there is one; otherwise it picks at random from the unknown cards listed in mintUnknownCardsLocation.</source>
        <translation>轮到电脑时，它先在 mintComputerMemorizedCards 中寻找一对，如果有就选这一对；否则从 mintUnknownCardsLocation 列出的未知卡片中随机选择。</translation>
    </message>
    <message>
        <source>mintUnknownCardsLocation is a lookup table of the cards in play whose values the computer has not memorized. Every new game sets it to:</source>
        <translation>mintUnknownCardsLocation 是一张查找表，列出仍在游戏中、且数字没有被电脑记住的卡片。每局新游戏都会把它设为：</translation>
    </message>
    <message>
        <source>       mintUnknownCardsLocation(1)   = 1</source>
        <translation>       mintUnknownCardsLocation(1)   = 1</translation>
    </message>
    <message>
        <source>       mintUnknownCardsLocation(2)   = 2</source>
        <translation>       mintUnknownCardsLocation(2)   = 2</translation>
    </message>
    <message>
        <source>       .</source>
        <translation>       .</translation>
    </message>
    <message>
        <source>       mintUnknownCardsLocation(64) = 64</source>
        <translation>       mintUnknownCardsLocation(64) = 64</translation>
    </message>
    <message>
        <source>and mintUnknownCardsCount is initialized to 64.</source>
        <translation>并把 mintUnknownCardsCount 初始化为 64。</translation>
    </message>
    <message>
        <source>Worked example: when card 7 is the first card to be memorized or taken out of play, element 7 is made to point to the card that the last element points to, and the count drops from 64 to 63, so the next random pick draws from 1 to 63.</source>
        <translation>示例：如果卡片 7 是第一张被记住或退出游戏的卡片，就让第 7 个元素指向最后一个元素所指向的卡片，计数从 64 减为 63，于是下一次随机选择从 1 到 63 中抽取。</translation>
    </message>
    <message>
        <source>A second card, say 24, is handled the same way with element 63, which leaves 62 unknown cards.</source>
        <translation>第二张卡片（比如卡片 24）以同样的方式用第 63 个元素处理，剩下 62 张未知卡片。</translation>
    </message>
    <message>
        <source>Once elements no longer point to their own cards, removing card i first searches elements 1 to the count for the one that points to card i, and only then moves the last counted element into it.</source>
        <translation>一旦元素不再指向各自的卡片，移除卡片 i 时，就要先在第 1 个到第 mintUnknownCardsCount 个元素中找出指向卡片 i 的那个元素，然后才把计数范围内的最后一个元素移入其中。</translation>
    </message>
    <message>
        <source>A random unknown card is therefore always the element at a random position from 1 to the count.</source>
        <translation>因此，随机选出的未知卡片总是第 1 个到第 mintUnknownCardsCount 个元素中某个随机位置上的元素。</translation>
    </message>
    <message>
        <source>3) Player Data Array Access</source>
        <translation>3) 访问玩家数据数组</translation>
    </message>
    <message>
        <source>The data of the two players sit in variable and control arrays that are reached through the Boolean gblnPlayer1: True (-1) for player 1 and False (0) for player 2.</source>
        <translation>两名玩家的数据存放在变量数组和控件数组中，通过布尔变量 gblnPlayer1 访问：玩家 1 为 True (-1)，玩家 2 为 False (0)。</translation>
    </message>
    <message>
        <source>Control arrays cannot have negative indices, so the index used is the negated flag: lblWinPlayer(-gblnPlayer1) is element 1 for player 1 and element 0 for player 2, and every two-element player array is reached the same way.</source>
        <translation>控件数组不能使用负数索引，因此使用该标志取负后的值作为索引：lblWinPlayer(-gblnPlayer1) 对玩家 1 是第 1 个元素，对玩家 2 是第 0 个元素；所有双元素的玩家数组都以同样的方式访问。</translation>
    </message>
    <message>
        <source>The procedure SwitchPlayer changes players by toggling gblnPlayer1.</source>
        <translation>过程 SwitchPlayer 通过切换 gblnPlayer1 来更换玩家。</translation>
    </message>
    <message>
        <source>An enumerated type could have served instead of the Boolean.</source>
        <translation>其实也可以用枚举类型代替布尔值。</translation>
    </message>
    <message>
        <source>4) Control Arrays</source>
        <translation>4) 控件数组</translation>
    </message>
    <message>
        <source>       lblCard()</source>
        <translation>       lblCard()</translation>
    </message>
    <message>
        <source>       A 64 element label array laid out as an 8 X 8 grid; the caption of lblCard(i) is the value of mintDealtCards(i), and a click on any square passes its index to one click handler.</source>
        <translation>       包含 64 个元素的标签数组，排列成 8 X 8 网格；lblCard(i) 的标题是 mintDealtCards(i) 的值，单击任一方块都会把它的索引传给同一个单击处理程序。</translation>
    </message>
    <message>
        <source>       lblNamePlayer()</source>
        <translation>       lblNamePlayer()</translation>
    </message>
    <message>
        <source>       A 2 element label array which displays the names of the two players.</source>
        <translation>       包含 2 个元素的标签数组，显示两名玩家的名字。</translation>
    </message>
    <message>
        <source>       lblMatchesPlayer()</source>
        <translation>       lblMatchesPlayer()</translation>
    </message>
    <message>
        <source>       A 2 element label array which displays how many matches (points) the players have accumulated.</source>
        <translation>       包含 2 个元素的标签数组，显示两名玩家已获得的配对数（得分）。</translation>
    </message>
    <message>
        <source>       lblMovesPlayer()</source>
        <translation>       lblMovesPlayer()</translation>
    </message>
    <message>
        <source>       A 2 element label array which displays how many moves each player has made.</source>
        <translation>       包含 2 个元素的标签数组，显示每名玩家已走的步数。</translation>
    </message>
    <message>
        <source>       lblWinPlayer()</source>
        <translation>       lblWinPlayer()</translation>
    </message>
    <message>
        <source>       A 2 element label array which displays how many wins each player has acquired.</source>
        <translation>       包含 2 个元素的标签数组，显示每名玩家的胜局数。</translation>
    </message>
    <message>
        <source>       lblLossPlayer()</source>
        <translation>       lblLossPlayer()</translation>
    </message>
    <message>
        <source>       A 2 element label array which displays how many losses each player has acquired.</source>
        <translation>       包含 2 个元素的标签数组，显示每名玩家的负局数。</translation>
    </message>
    <message>
        <source>       lblTiePlayer()</source>
        <translation>       lblTiePlayer()</translation>
    </message>
    <message>
        <source>       A 2 element label array which displays how many ties each player has acquired.</source>
        <translation>       包含 2 个元素的标签数组，显示每名玩家的平局数。</translation>
    </message>
    <message>
        <source>       lblPlayerTurn()</source>
        <translation>       lblPlayerTurn()</translation>
    </message>
    <message>
        <source>       A 2 element label array which displays who&apos;s turn it is.</source>
        <translation>       包含 2 个元素的标签数组，显示轮到谁。</translation>
    </message>
    <message>
        <source>       optCardsPerRow()</source>
        <translation>       optCardsPerRow()</translation>
    </message>
    <message>
        <source>       A group of option buttons for selecting the grid size.</source>
        <translation>       一组单选按钮，用于选择网格大小。</translation>
    </message>
    <message>
        <source>       optComputerSkillLevel()</source>
        <translation>       optComputerSkillLevel()</translation>
    </message>
    <message>
        <source>       A group of option buttons for selecting the computer&apos;s skill level.</source>
        <translation>       一组单选按钮，用于选择电脑难度。</translation>
    </message>
    <message>
        <source>       cboPlayer()</source>
        <translation>       cboPlayer()</translation>
    </message>
    <message>
        <source>       A pair of dropdown combo boxes for selecting two human player names.</source>
        <translation>       两个下拉组合框，用于选择两名真人玩家的名字。</translation>
    </message>
    <message>
        <source>Rules of Concentration</source>
        <translation>游戏规则</translation>
    </message>
    <message>
        <source>RULES OF CONCENTRATION</source>
        <translation>游戏规则</translation>
    </message>
    <message>
        <source>Playing Concentration</source>
        <translation>游戏玩法</translation>
    </message>
    <message>
        <source>PLAYING CONCENTRATION</source>
        <translation>游戏玩法</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>功能</translation>
    </message>
    <message>
        <source>FEATURES</source>
        <translation>功能</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Grid Size</source>
        <translation>网格大小</translation>
    </message>
    <message>
        <source>GRID SIZE</source>
        <translation>网格大小</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>STATISTICS</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>Computer Mode</source>
        <translation>电脑模式</translation>
    </message>
    <message>
        <source>COMPUTER MODE</source>
        <translation>电脑模式</translation>
    </message>
    <message>
        <source>Cheat Mode</source>
        <translation>作弊模式</translation>
    </message>
    <message>
        <source>CHEAT MODE</source>
        <translation>作弊模式</translation>
    </message>
    <message>
        <source>Mode Interactions</source>
        <translation>模式配合</translation>
    </message>
    <message>
        <source>INTERACTION OF CHEAT MODE AND COMPUTER PLAY MODE</source>
        <translation>作弊模式与电脑模式的配合</translation>
    </message>
    <message>
        <source>Programming Notes</source>
        <translation>编程说明</translation>
    </message>
    <message>
        <source>PROGRAMMING</source>
        <translation>编程说明</translation>
    </message>
    <message>
        <source>CONCENTRATION  HELP  FILE</source>
        <translation>CONCENTRATION  帮助</translation>
    </message>
    <message>
        <source>Please select a subject by clicking on a topic in the left column.</source>
        <translation>请单击左栏中的主题进行查看。</translation>
    </message>
</context>
<context>
    <name>MenuItemAccessible</name>
    <message>
        <source>not checked</source>
        <translation>未选中</translation>
    </message>
</context>
<context>
    <name>NameCheck</name>
    <message>
        <source>Please select or enter a new name.</source>
        <translation>请选择一个名字或输入新名字。</translation>
    </message>
    <message>
        <source>Missing Name</source>
        <translation>缺少名字</translation>
    </message>
    <message>
        <source>Human player can not use &apos;Computer&apos; name.</source>
        <translation>真人玩家不能使用“Computer”这个名字。</translation>
    </message>
    <message>
        <source>Illegal Name</source>
        <translation>名字无效</translation>
    </message>
    <message>
        <source>Player %1 can&apos;t be &apos;Anonymous %2&apos;.</source>
        <translation>玩家 %1 不能使用“Anonymous %2”这个名字。</translation>
    </message>
    <message>
        <source>Players can&apos;t have the same name.</source>
        <translation>两名玩家不能使用相同的名字。</translation>
    </message>
    <message>
        <source>Duplicate Names</source>
        <translation>名字重复</translation>
    </message>
</context>
<context>
    <name>ResultPopup</name>
    <message>
        <source>Congratulations, %1, you have a match!</source>
        <translation>恭喜 %1，配对成功！</translation>
    </message>
    <message>
        <source>Sorry, %1, no match.</source>
        <translation>很遗憾，%1，没有配对成功。</translation>
    </message>
    <message numerus="yes">
        <source>%1, you win with %2 matches!</source>
        <translation>
            <numerusform>%1，你以 %2 个配对获胜！</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It&apos;s a tie, with %1 matches each.</source>
        <translation>
            <numerusform>平局，双方各有 %1 个配对。</numerusform>
        </translation>
    </message>
    <message>
        <source>There are no more squares left to select.</source>
        <translation>已经没有可选的方块了。</translation>
    </message>
</context>
<context>
    <name>SetupOptionGroups</name>
    <message>
        <source>&amp;3 X 3</source>
        <translation>&amp;3 X 3</translation>
    </message>
    <message>
        <source>8 squares</source>
        <translation>8 个方块</translation>
    </message>
    <message>
        <source>&amp;4 X 4</source>
        <translation>&amp;4 X 4</translation>
    </message>
    <message>
        <source>16 squares</source>
        <translation>16 个方块</translation>
    </message>
    <message>
        <source>&amp;5 X 5</source>
        <translation>&amp;5 X 5</translation>
    </message>
    <message>
        <source>24 squares</source>
        <translation>24 个方块</translation>
    </message>
    <message>
        <source>&amp;6 X 6</source>
        <translation>&amp;6 X 6</translation>
    </message>
    <message>
        <source>36 squares</source>
        <translation>36 个方块</translation>
    </message>
    <message>
        <source>&amp;7 X 7</source>
        <translation>&amp;7 X 7</translation>
    </message>
    <message>
        <source>48 squares</source>
        <translation>48 个方块</translation>
    </message>
    <message>
        <source>&amp;8 X 8</source>
        <translation>&amp;8 X 8</translation>
    </message>
    <message>
        <source>64 squares</source>
        <translation>64 个方块</translation>
    </message>
    <message>
        <source>&amp;Amnestic</source>
        <translation>健忘(&amp;A)</translation>
    </message>
    <message>
        <source>Computer remembers 0% of viewed squares.</source>
        <translation>电脑记住已看过方块的 0%。</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>简单(&amp;E)</translation>
    </message>
    <message>
        <source>Computer remembers 10% of viewed squares.</source>
        <translation>电脑记住已看过方块的 10%。</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>中等(&amp;M)</translation>
    </message>
    <message>
        <source>Computer remembers 25% of viewed squares.</source>
        <translation>电脑记住已看过方块的 25%。</translation>
    </message>
    <message>
        <source>&amp;Difficult</source>
        <translation>困难(&amp;D)</translation>
    </message>
    <message>
        <source>Computer remembers 50% of viewed squares.</source>
        <translation>电脑记住已看过方块的 50%。</translation>
    </message>
    <message>
        <source>&amp;Savant</source>
        <translation>天才(&amp;S)</translation>
    </message>
    <message>
        <source>Computer remembers 100% of viewed squares.</source>
        <translation>电脑记住已看过方块的 100%。</translation>
    </message>
    <message>
        <source>Human vs. &amp;Computer</source>
        <translation>人机对战(&amp;C)</translation>
    </message>
    <message>
        <source>Computer will first seach for a matched pair among memorized square(s), then select fresh square(s) at random if necessary.</source>
        <translation>电脑会先在记住的方块中寻找配对，必要时再随机选择新的方块。</translation>
    </message>
    <message>
        <source>Human vs. &amp;Human</source>
        <translation>双人对战(&amp;H)</translation>
    </message>
    <message>
        <source>Two people take turns selecting pairs of squares.</source>
        <translation>两人轮流选择方块，每次选两个。</translation>
    </message>
    <message>
        <source>Computer Skill Level</source>
        <translation>电脑难度</translation>
    </message>
    <message>
        <source>Grid Size</source>
        <translation>网格大小</translation>
    </message>
</context>
<context>
    <name>SkillLevel</name>
    <message>
        <source>(Amnestic)</source>
        <translation>（健忘）</translation>
    </message>
    <message>
        <source>Computer remembers 0% of viewed cards.</source>
        <translation>电脑记住已看过方块的 0%。</translation>
    </message>
    <message>
        <source>(Easy)</source>
        <translation>（简单）</translation>
    </message>
    <message>
        <source>Computer remembers 10% of viewed cards.</source>
        <translation>电脑记住已看过方块的 10%。</translation>
    </message>
    <message>
        <source>(Medium)</source>
        <translation>（中等）</translation>
    </message>
    <message>
        <source>Computer remembers 25% of viewed cards.</source>
        <translation>电脑记住已看过方块的 25%。</translation>
    </message>
    <message>
        <source>(Difficult)</source>
        <translation>（困难）</translation>
    </message>
    <message>
        <source>Computer remembers 50% of viewed cards.</source>
        <translation>电脑记住已看过方块的 50%。</translation>
    </message>
    <message>
        <source>(Savant)</source>
        <translation>（天才）</translation>
    </message>
    <message>
        <source>Computer remembers 100% of viewed cards.</source>
        <translation>电脑记住已看过方块的 100%。</translation>
    </message>
</context>
<context>
    <name>StartApplication</name>
    <message>
        <source>Talvo Concentration needs a graphical session (an X11 or Wayland display): DISPLAY and WAYLAND_DISPLAY are not set.</source>
        <translation>Talvo Concentration 需要图形会话（X11 或 Wayland 显示）：未设置 DISPLAY 和 WAYLAND_DISPLAY。</translation>
    </message>
    <message>
        <source>Talvo Concentration needs a graphical session (an X11 or Wayland display): the window system could not be reached.</source>
        <translation>Talvo Concentration 需要图形会话（X11 或 Wayland 显示）：无法连接到窗口系统。</translation>
    </message>
    <message>
        <source>Talvo Concentration needs a graphical session (an X11 or Wayland display): this Wayland session offers no X server (XWayland), and Qt&apos;s Wayland plug-in (Debian package qt6-wayland) is not installed.</source>
        <translation>Talvo Concentration 需要图形会话（X11 或 Wayland 显示）：此 Wayland 会话不提供 X 服务器（XWayland），且未安装 Qt 的 Wayland 插件（Debian 软件包 qt6-wayland）。</translation>
    </message>
</context>
<context>
    <name>StatisticsTable</name>
    <message>
        <source>Name</source>
        <translation>名字</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>胜</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>负</translation>
    </message>
    <message>
        <source>Tie</source>
        <translation>平</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>胜率</translation>
    </message>
    <message>
        <source>Last Game Date</source>
        <translation>最近游戏日期</translation>
    </message>
    <message>
        <source>%1: wins %2, losses %3, ties %4, average %5.</source>
        <translation>%1：胜 %2 局，负 %3 局，平 %4 局，胜率 %5。</translation>
    </message>
    <message>
        <source>%1: wins %2, losses %3, ties %4, average %5, last game %6.</source>
        <translation>%1：胜 %2 局，负 %3 局，平 %4 局，胜率 %5，最近一局 %6。</translation>
    </message>
</context>
<context>
    <name>talvo::NameComboBox</name>
    <message>
        <source>A player&apos;s name cannot hold this character.</source>
        <translation>玩家名字不能包含此字符。</translation>
    </message>
</context>
<context>
    <name>talvo::ResultPopupDialog</name>
    <message>
        <source>Purple, because the primary colors Red and Blue combine to make Magenta.</source>
        <translation>紫色，因为红、蓝两种原色混合后得到品红色。</translation>
    </message>
    <message>
        <source> Match = Yes</source>
        <translation> 配对 = 是</translation>
    </message>
    <message>
        <source> Match = No</source>
        <translation> 配对 = 否</translation>
    </message>
    <message>
        <source> Winner!</source>
        <translation> 获胜！</translation>
    </message>
    <message>
        <source> It&apos;s a tie.</source>
        <translation> 平局。</translation>
    </message>
    <message>
        <source> No more squares.</source>
        <translation> 没有方块了。</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Keep Playing</source>
        <translation>继续玩(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>新游戏(&amp;N)</translation>
    </message>
</context>
<context>
    <name>talvo::frmAbout</name>
    <message>
        <source> About Talvo Concentration</source>
        <translation> 关于 Talvo Concentration</translation>
    </message>
    <message>
        <source>Talvo Concentration</source>
        <translation>Talvo Concentration</translation>
    </message>
    <message>
        <source>Free to play, with no warranty.</source>
        <translation>免费游玩，不提供任何担保。</translation>
    </message>
    <message>
        <source>Thinker logo drawn for Talvo.</source>
        <translation>思考者标志专为 Talvo 绘制。</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>版本：%1</translation>
    </message>
    <message>
        <source>Released: %1</source>
        <translation>发布日期：%1</translation>
    </message>
    <message>
        <source>Written by the Talvo Concentration team</source>
        <translation>由 Talvo Concentration 团队编写</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>How the About box writes the release day, in the date format of Qt&apos;s QLocale::toString (d day, MMMM month name, yyyy year); the month&apos;s name comes from the language.</extracomment>
        <translation>yyyy年M月d日</translation>
    </message>
    <message>
        <source>No web browser could be started to open the web site:

%1</source>
        <translation>无法启动网页浏览器来打开网站：

%1</translation>
    </message>
</context>
<context>
    <name>talvo::frmConcentration</name>
    <message>
        <source> Talvo Concentration</source>
        <translation> Talvo Concentration</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>玩家 1</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>配对数</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>步数</translation>
    </message>
    <message>
        <source>W</source>
        <translation>胜</translation>
    </message>
    <message>
        <source>L</source>
        <translation>负</translation>
    </message>
    <message>
        <source>T</source>
        <translation>平</translation>
    </message>
    <message>
        <source>Win, Loss &amp; Tie for current pair of players.</source>
        <translation>当前两名玩家的胜、负、平局数。</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>玩家 2</translation>
    </message>
    <message>
        <source>Player&apos;s Turn</source>
        <translation>当前回合</translation>
    </message>
    <message>
        <source>Matches of %1</source>
        <translation>%1 的配对数</translation>
    </message>
    <message>
        <source>Moves of %1</source>
        <translation>%1 的步数</translation>
    </message>
    <message>
        <source>Wins of %1</source>
        <translation>%1 的胜局数</translation>
    </message>
    <message>
        <source>Losses of %1</source>
        <translation>%1 的负局数</translation>
    </message>
    <message>
        <source>Ties of %1</source>
        <translation>%1 的平局数</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;New Game...</source>
        <translation>新游戏(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>选项(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>打印(&amp;P)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>查看(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>统计(&amp;S)...</translation>
    </message>
    <message>
        <source>Cheat &amp;Mode</source>
        <translation>作弊模式(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>目录(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;About Concentration...</source>
        <translation>关于 Concentration(&amp;A)...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Help &amp;Contents...</source>
        <translation>帮助目录(&amp;C)...</translation>
    </message>
    <message>
        <source>The player records can no longer be saved.

Records, statistics and the Options dialog are switched off until Concentration is started again.</source>
        <translation>无法再保存玩家战绩。

在重新启动 Concentration 之前，战绩、统计和“选项”窗口将停用。</translation>
    </message>
    <message>
        <source>Player Records</source>
        <translation>玩家战绩</translation>
    </message>
    <message>
        <source>Do you really want to print?          </source>
        <translation>确定要打印吗？          </translation>
    </message>
    <message>
        <source>Print ?</source>
        <translation>打印？</translation>
    </message>
    <message>
        <source> Do you really want to quit Concentration?     </source>
        <translation> 确定要退出 Concentration 吗？     </translation>
    </message>
    <message>
        <source>Quit Concentration?</source>
        <translation>退出 Concentration？</translation>
    </message>
</context>
<context>
    <name>talvo::frmHelp</name>
    <message>
        <source> Help - Talvo Concentration</source>
        <translation> 帮助 - Talvo Concentration</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
</context>
<context>
    <name>talvo::frmNewGame</name>
    <message>
        <source> New Game</source>
        <translation> 新游戏</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>新游戏</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>玩家 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>玩家 2</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>取消(&amp;N)</translation>
    </message>
</context>
<context>
    <name>talvo::frmOptions</name>
    <message>
        <source> Options</source>
        <translation> 选项</translation>
    </message>
    <message>
        <source>Default Start Up Settings</source>
        <translation>默认启动设置</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>取消(&amp;N)</translation>
    </message>
</context>
<context>
    <name>talvo::frmStatistics</name>
    <message>
        <source> Statistics</source>
        <translation> 统计</translation>
    </message>
    <message>
        <source>Sorry, there are no player statistics available.

Player records are kept only if Concentration is run from a rewritable disk such as a hard drive or floppy disk.

This game session was probably started from a CDROM or some other write protected disk , which does not permit the storing of a player record file.</source>
        <translation>抱歉，没有可用的玩家统计。

只有从硬盘或软盘等可写磁盘上
运行 Concentration，才会保存玩家战绩。

本次游戏可能是从 CD-ROM 或其他写保护磁盘
启动的，因此无法保存玩家战绩文件。</translation>
    </message>
    <message>
        <source>Click &apos;Update&apos; or F12 to view the latest records.
Click in each column to sort the records.

Click &apos;Reset&apos; to reset the three default player&apos;s
Win | Loss | Tie scores to 0 | 0 | 0 , and delete all the custom name records. See Help (F1).</source>
        <translation>单击“刷新”或按 F12 查看最新战绩。
单击任意一列可排序。详见帮助（F1）。

单击“重置”会把三个默认玩家的 胜 | 负 | 平
重置为 0 | 0 | 0，并删除所有自定义名字的战绩。</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>战绩</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名字</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>胜局</translation>
    </message>
    <message>
        <source>Losses</source>
        <translation>负局</translation>
    </message>
    <message>
        <source>Ties</source>
        <translation>平局</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>胜率</translation>
    </message>
    <message>
        <source>Last game date</source>
        <translation>最近游戏日期</translation>
    </message>
    <message>
        <source>Sorts the records by this column.</source>
        <translation>按此列对战绩排序。</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>刷新(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>重置(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Sorted by %1.</source>
        <translation>已按“%1”排序。</translation>
    </message>
    <message>
        <source>WARNING:

This will reset the computer&apos;s record and delete the records for all other players.

Do you really want to delete all the player records?
</source>
        <translation>警告：

此操作将重置电脑的战绩，并删除其他所有玩家的战绩。

确定要删除所有玩家战绩吗？
</translation>
    </message>
    <message>
        <source>Delete All Records</source>
        <translation>删除所有战绩</translation>
    </message>
</context>
</TS>
