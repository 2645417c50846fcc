<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>BoardLook</name>
    <message>
        <source>Please select File...New Game (F5)</source>
        <translation>ファイル→新しいゲーム (F5) を選択</translation>
    </message>
    <message>
        <source>(Skill Level)</source>
        <translation>(強さ)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
</context>
<context>
    <name>BoardSpeech</name>
    <message>
        <source>Row %1, column %2: %3</source>
        <translation>%1行目、%2列目：%3</translation>
    </message>
    <message>
        <source>Row %1, column %2, face down, cheat mode shows %3</source>
        <translation>%1行目、%2列目、裏向き、チートモードでは %3</translation>
    </message>
    <message>
        <source>Row %1, column %2, face down</source>
        <translation>%1行目、%2列目、裏向き</translation>
    </message>
    <message>
        <source>Row %1, column %2, taken, cheat mode shows %3</source>
        <translation>%1行目、%2列目、取得済み、チートモードでは %3</translation>
    </message>
    <message>
        <source>Row %1, column %2, taken</source>
        <translation>%1行目、%2列目、取得済み</translation>
    </message>
    <message>
        <source>Its number is red.</source>
        <translation>数字は赤色です。</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3.</source>
        <translation>%1行目、%2列目：%3。</translation>
    </message>
    <message>
        <source>%1 turned up row %2, column %3: %4, and row %5, column %6: %7.</source>
        <translation>%1 が %2行目、%3列目の %4 と、%5行目、%6列目の %7 をめくりました。</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <translation>%1 の番です。</translation>
    </message>
    <message>
        <source>Both squares are face down again.</source>
        <translation>2つのマスは再び裏向きになりました。</translation>
    </message>
    <message>
        <source>Both squares are taken.</source>
        <translation>2つのマスは取得済みになりました。</translation>
    </message>
    <message>
        <source>New game on the %1 X %1 grid.</source>
        <translation>%1 X %1 の盤面で新しいゲームを始めます。</translation>
    </message>
    <message>
        <source>The arrow keys move over the squares, Space or Enter turns one up, and F8 says the scores.</source>
        <translation>矢印キーでマスの間を移動し、Space キーか Enter キーでマスをめくります。F8 キーで得点を読み上げます。</translation>
    </message>
    <message>
        <source>No game is dealt yet: F5 starts a new game.</source>
        <translation>まだゲームが始まっていません。F5 キーで新しいゲームを始めます。</translation>
    </message>
    <message>
        <source>Cheat mode on: every square shows its number.</source>
        <translation>チートモードをオンにしました。すべてのマスに数字が表示されます。</translation>
    </message>
    <message>
        <source>Cheat mode off.</source>
        <translation>チートモードをオフにしました。</translation>
    </message>
    <message>
        <source>%1: matches %2, moves %3, wins %4, losses %5, ties %6.</source>
        <translation>%1：ペア数 %2、手数 %3、勝ち %4、負け %5、引き分け %6。</translation>
    </message>
</context>
<context>
    <name>HelpTopics</name>
    <message>
        <source>       Amnestic:</source>
        <translation>       忘却：</translation>
    </message>
    <message>
        <source>       Computer remembers the value of none of the viewed squares</source>
        <translation>       コンピューターは見たマスの数字を1つも覚えません</translation>
    </message>
    <message>
        <source>       Easy:</source>
        <translation>       初級：</translation>
    </message>
    <message>
        <source>       Computer remembers the value of 10% of the viewed squares</source>
        <translation>       コンピューターは見たマスの数字の10%を覚えます</translation>
    </message>
    <message>
        <source>       Medium:</source>
        <translation>       中級：</translation>
    </message>
    <message>
        <source>       Computer remembers the value of 25% of the viewed squares</source>
        <translation>       コンピューターは見たマスの数字の25%を覚えます</translation>
    </message>
    <message>
        <source>       Difficult:</source>
        <translation>       上級：</translation>
    </message>
    <message>
        <source>       Computer remembers the value of 50% of the viewed squares</source>
        <translation>       コンピューターは見たマスの数字の50%を覚えます</translation>
    </message>
    <message>
        <source>       Savant:</source>
        <translation>       天才：</translation>
    </message>
    <message>
        <source>       Computer remembers the value of all of the viewed squares</source>
        <translation>       コンピューターは見たマスの数字をすべて覚えます</translation>
    </message>
    <message>
        <source>Two players take turns choosing two squares, one at a time. A chosen square turns from cyan to yellow and shows its number. A player who remembers where the partner of the first square lies can choose it; otherwise the second square is a guess.</source>
        <translation>2人のプレイヤーが交代で、マスを1つずつ2つ選びます。選んだマスは水色から黄色に変わり、数字が表示されます。1つ目のマスと対になるマスの場所を覚えていれば、そのマスを選べます。覚えていなければ、2つ目のマスは当てずっぽうになります。</translation>
    </message>
    <message>
        <source>A matching pair scores one point and leaves play: both squares turn from yellow to grey and can no longer be chosen. A pair that does not match turns back to question marks on cyan, and either player may choose those squares again.</source>
        <translation>数字がそろったペアは1点になり、盤面から外れます。2つのマスは黄色から灰色に変わり、もう選べなくなります。そろわなかったマスは水色の「?」に戻り、どちらのプレイヤーもそのマスをもう一度選べます。</translation>
    </message>
    <message>
        <source>On the 8 X 8 grid there are 64 squares and 32 matches. The first player to collect 17 matches wins; when each player has 16, no squares are left and the game is a draw (a tie).</source>
        <translation>8 X 8 の盤面には64のマスと32組のペアがあります。先に17組のペアを取ったプレイヤーの勝ちです。2人とも16組ずつ取るとマスが残らず、ゲームは引き分けになります。</translation>
    </message>
    <message>
        <source>A new game can be started at any time with File...New Game... or F5, or with New Game... on the pop-up menu that a right click anywhere on the game opens. The New Game window offers two modes, &apos;Human vs. Human&apos; and &apos;Human vs. Computer&apos;.</source>
        <translation>新しいゲームは、「ファイル」→「新しいゲーム...」または F5 キーで、いつでも始められます。ゲーム画面のどこかを右クリックして開くポップアップメニューの「新しいゲーム...」からも始められます。「新しいゲーム」ウィンドウには「人間 対 人間」と「人間 対 CPU」の2つのモードがあります。</translation>
    </message>
    <message>
        <source>If playing against the computer, select the desired skill level:</source>
        <translation>コンピューターと対戦する場合は、強さを選んでください：</translation>
    </message>
    <message>
        <source>Type the players&apos; names and click OK. Cancel, or the window&apos;s close box, leaves the New Game window without starting a game.</source>
        <translation>プレイヤーの名前を入力して「OK」をクリックします。「キャンセル」またはウィンドウの閉じるボタンを押すと、ゲームを始めずに「新しいゲーム」ウィンドウを閉じます。</translation>
    </message>
    <message>
        <source>When a name is changed while the game runs from a disk that cannot hold the records file, the win, loss and tie totals of both players start again from zero with the new game. Otherwise the stored records of names already known are fetched and shown on the board.</source>
        <translation>成績ファイルを保存できないディスクからゲームを実行しているときに名前を変えると、新しいゲームで2人のプレイヤーの勝ち・負け・引き分けの数が0に戻ります。それ以外の場合は、登録済みの名前の保存された成績を読み込んで盤面に表示します。</translation>
    </message>
    <message>
        <source>To play, click two squares; the same square cannot be chosen twice in one turn. A pop-up then tells whether the two squares match, and the move count goes up by one (and the match count too, for a match). Click OK to go on.</source>
        <translation>マスを2つクリックしてプレイします。1回の番で同じマスを2度選ぶことはできません。続いてポップアップで2つのマスがそろったかどうかが表示され、手数が1増えます（そろった場合はペア数も1増えます）。「OK」をクリックして続けます。</translation>
    </message>
    <message>
        <source>When playing against the computer, the computer then chooses its two squares at once, highlights them so that they can be looked over, and announces whether it found a match. Click OK to go on.</source>
        <translation>コンピューターと対戦しているときは、続いてコンピューターがすぐに2つのマスを選び、確認できるように強調表示して、ペアがそろったかどうかを知らせます。「OK」をクリックして続けます。</translation>
    </message>
    <message>
        <source>When a match wins the game while squares are still left, the winner may start a new game or keep playing; when play goes on, a pop-up offers a new game once every square has been used.</source>
        <translation>マスがまだ残っているうちにペアを取って勝ちが決まった場合、勝者は新しいゲームを始めることも、そのままプレイを続けることもできます。続けた場合は、すべてのマスを取り終えた時点でポップアップが新しいゲームを勧めます。</translation>
    </message>
    <message>
        <source>To cheat and see every value, choose View...Cheat Mode (F12). Cheat mode can be switched on and off at any time while the game waits for a player to choose a square.</source>
        <translation>ズルをしてすべての数字を見るには、「表示」→「チートモード」(F12) を選びます。チートモードは、プレイヤーがマスを選ぶのをゲームが待っている間なら、いつでもオン・オフを切り替えられます。</translation>
    </message>
    <message>
        <source>1) Variable Grid Size</source>
        <translation>1) 選べる盤面サイズ</translation>
    </message>
    <message>
        <source>Players can choose from six different grid sizes:</source>
        <translation>6種類の盤面サイズから選べます：</translation>
    </message>
    <message>
        <source>       3 X 3  -    8 squares                     6 X 6  -  36 squares</source>
        <translation>       3 X 3  -    8 マス                          6 X 6  -  36 マス</translation>
    </message>
    <message>
        <source>       4 X 4  -  16 squares                     7 X 7  -  48 squares</source>
        <translation>       4 X 4  -  16 マス                          7 X 7  -  48 マス</translation>
    </message>
    <message>
        <source>       5 X 5  -  24 squares                     8 X 8  -  64 squares</source>
        <translation>       5 X 5  -  24 マス                          8 X 8  -  64 マス</translation>
    </message>
    <message>
        <source>2) Random Number Assignment</source>
        <translation>2) 数字をランダムに配置</translation>
    </message>
    <message>
        <source>Every new game deals the numbers to the squares in a new random order.</source>
        <translation>新しいゲームのたびに、数字が新しいランダムな順序でマスに配られます。</translation>
    </message>
    <message>
        <source>3) Random Computer Play Mode</source>
        <translation>3) コンピューターのランダムなプレイ</translation>
    </message>
    <message>
        <source>On its turn the computer first looks among the squares it has memorized for a pair. Failing that, it picks a square at random and looks in its memory for that square&apos;s partner; failing that too, it picks the second square at random.</source>
        <translation>コンピューターは自分の番で、まず覚えているマスの中からペアを探します。見つからなければマスを1つランダムに選び、そのマスと対になるマスを記憶の中から探します。それも見つからなければ、2つ目のマスもランダムに選びます。</translation>
    </message>
    <message>
        <source>Squares the computer picks at random show the usual grey text; squares it picks from memory show red text.</source>
        <translation>コンピューターがランダムに選んだマスは通常の灰色の文字で、記憶から選んだマスは赤い文字で表示されます。</translation>
    </message>
    <message>
        <source>4) Variable Computer Skill Level</source>
        <translation>4) 選べるコンピューターの強さ</translation>
    </message>
    <message>
        <source>The computer can remember 0, 10, 25, 50 or 100 % of the values turned up in either player&apos;s turns. At the middle levels, which values it keeps is left to chance and differs from game to game.</source>
        <translation>コンピューターは、両方のプレイヤーの番でめくられた数字の0、10、25、50、100%のいずれかを覚えます。中間の強さでは、どの数字を覚えるかは運次第で、ゲームごとに変わります。</translation>
    </message>
    <message>
        <source>5) Cheat Mode (F12)</source>
        <translation>5) チートモード (F12)</translation>
    </message>
    <message>
        <source>Cheat mode shows or hides all values. Against the computer, the squares still in play that the computer has memorized show red text.</source>
        <translation>チートモードで、すべての数字を表示したり隠したりできます。コンピューターとの対戦では、まだ残っているマスのうちコンピューターが覚えているマスが赤い文字で表示されます。</translation>
    </message>
    <message>
        <source>6) Statistics (F9)</source>
        <translation>6) 統計 (F9)</translation>
    </message>
    <message>
        <source>When the game runs from a rewritable disk (not a CD), it keeps win, loss and tie records for up to 15 players and shows them together in a table that sorts by any column you click.</source>
        <translation>書き換え可能なディスク（CD 以外）から実行している場合、最大15人のプレイヤーの勝ち・負け・引き分けの成績を記録し、クリックした列で並べ替えられる表にまとめて表示します。</translation>
    </message>
    <message>
        <source>7) Options (CTRL O)</source>
        <translation>7) オプション (Ctrl+O)</translation>
    </message>
    <message>
        <source>A default start-up configuration can be stored; it is used each time the program starts and is made of:</source>
        <translation>起動時の既定の設定を保存できます。この設定はプログラムを起動するたびに使われ、次の項目からなります：</translation>
    </message>
    <message>
        <source>       Grid Size            Computer Mode            Computer Skill Level</source>
        <translation>       盤面サイズ            対戦モード            コンピューターの強さ</translation>
    </message>
    <message>
        <source>8) New Game Displays Current Settings (F5)</source>
        <translation>8) 「新しいゲーム」に現在の設定を表示 (F5)</translation>
    </message>
    <message>
        <source>The New Game window opens with the current mode and player names. Changes abandoned with Cancel or the close box are discarded, and the current settings appear again the next time the window opens.</source>
        <translation>「新しいゲーム」ウィンドウは、現在のモードとプレイヤー名を表示して開きます。「キャンセル」または閉じるボタンで中止した変更は破棄され、次にウィンドウを開いたときには再び現在の設定が表示されます。</translation>
    </message>
    <message>
        <source>9) Help and Statistics Window Position and Size is Retained (F1)</source>
        <translation>9) ヘルプと統計のウィンドウの位置とサイズを記憶 (F1)</translation>
    </message>
    <message>
        <source>A Help or Statistics window that was moved or resized before it was closed opens again at the same place and in the same size.</source>
        <translation>「ヘルプ」や「統計」のウィンドウを移動したりサイズを変えたりしてから閉じると、次は同じ位置に同じサイズで開きます。</translation>
    </message>
    <message>
        <source>When the game runs from a writable disk, it keeps a default configuration file that can be changed. Its settings are loaded into the New Game window for the first game after the program starts, and only for that game.</source>
        <translation>書き換え可能なディスクから実行している場合、変更できる既定の設定ファイルを保存します。その設定は、プログラムの起動後最初のゲームに限り、「新しいゲーム」ウィンドウに読み込まれます。</translation>
    </message>
    <message>
        <source>The Options window opens from File...Options or CTRL O and sets the default grid size, computer mode and computer skill level.</source>
        <translation>「オプション」ウィンドウは「ファイル」→「オプション...」または Ctrl+O で開き、盤面サイズ、対戦モード、コンピューターの強さの既定値を設定します。</translation>
    </message>
    <message>
        <source>The settings file, DefaultSettings.dat, lies in the same directory as the program&apos;s executable, TalvoConcentration, when the game runs from the folder it was built in. An installed game keeps it in the user&apos;s data folder instead: ~/.local/share/talvo-concentration, or $XDG_DATA_HOME/talvo-concentration when XDG_DATA_HOME is set.</source>
        <translation>設定ファイル DefaultSettings.dat は、ゲームをビルドしたフォルダーから実行している場合、プログラムの実行ファイル TalvoConcentration と同じディレクトリにあります。インストールしたゲームでは、代わりにユーザーのデータフォルダー ~/.local/share/talvo-concentration（XDG_DATA_HOME が設定されている場合は $XDG_DATA_HOME/talvo-concentration）に置かれます。</translation>
    </message>
    <message>
        <source>There are six grid sizes. Every square needs a partner, so the number of squares must be even; the grids with an odd number of rows leave out their centre square.</source>
        <translation>盤面サイズは6種類あります。どのマスにも対になるマスが必要なので、マスの数は偶数でなければなりません。行の数が奇数の盤面では、中央のマスを除きます。</translation>
    </message>
    <message>
        <source>       3 X 3  -    8 squares</source>
        <translation>       3 X 3  -    8 マス</translation>
    </message>
    <message>
        <source>       4 X 4  -  16 squares</source>
        <translation>       4 X 4  -  16 マス</translation>
    </message>
    <message>
        <source>       5 X 5  -  24 squares</source>
        <translation>       5 X 5  -  24 マス</translation>
    </message>
    <message>
        <source>       6 X 6  -  36 squares</source>
        <translation>       6 X 6  -  36 マス</translation>
    </message>
    <message>
        <source>       7 X 7  -  48 squares</source>
        <translation>       7 X 7  -  48 マス</translation>
    </message>
    <message>
        <source>       8 X 8  -  64 squares</source>
        <translation>       8 X 8  -  64 マス</translation>
    </message>
    <message>
        <source>When a new game starts (F5), each player picks a name from the list of players or types a new one. Up to 15 different names are stored; when 15 exist and a new name is entered, the name used least recently is deleted to make room.</source>
        <translation>新しいゲームを始めるとき (F5)、各プレイヤーはプレイヤーの一覧から名前を選ぶか、新しい名前を入力します。名前は15個まで保存されます。すでに15個あるときに新しい名前を入力すると、最も長い間使われていない名前が削除されます。</translation>
    </message>
    <message>
        <source>Three names are never deleted: &apos;Computer&apos;, &apos;Anonymous 1&apos; and &apos;Anonymous 2&apos;. The two anonymous records start again at zero every time the program starts, while the computer&apos;s scores carry over from one run to the next.</source>
        <translation>「Computer」「Anonymous 1」「Anonymous 2」の3つの名前は削除されません。2つの匿名プレイヤーの成績はプログラムを起動するたびに0に戻りますが、コンピューターの成績は次回の起動に引き継がれます。</translation>
    </message>
    <message>
        <source>Names are put into title case (the first letter of each word a capital), so that names differing only in case are not taken for different players, and they are cut to 15 characters.</source>
        <translation>名前は各単語の先頭の文字を大文字にした形にそろえられるので、大文字と小文字が違うだけの名前が別のプレイヤーとして扱われることはありません。また、名前は15文字までに切り詰められます。</translation>
    </message>
    <message>
        <source>View...Statistics (F9) shows the statistics of all players. Clicking a column sorts the table by that column, and clicking the same column again reverses the order.</source>
        <translation>「表示」→「統計...」(F9) で全プレイヤーの統計を表示します。列をクリックするとその列で表を並べ替え、同じ列をもう一度クリックすると順序が逆になります。</translation>
    </message>
    <message>
        <source>Update loads the latest statistics. A new name enters the records file as soon as a game starts with it, so it can appear in the table before its first game ends.</source>
        <translation>「更新」で最新の統計を読み込みます。新しい名前は、その名前でゲームを始めた時点で成績ファイルに登録されるため、最初のゲームが終わる前に表に表示されることがあります。</translation>
    </message>
    <message>
        <source>Reset deletes the records of all players except &apos;Computer&apos;, &apos;Anonymous 1&apos; and &apos;Anonymous 2&apos;, and sets their W | L | T totals to 0.</source>
        <translation>「リセット」は「Computer」「Anonymous 1」「Anonymous 2」以外のすべてのプレイヤーの成績を削除し、この3人の 勝 | 敗 | 分 を0にします。</translation>
    </message>
    <message>
        <source>Statistics for a set of players need a rewritable disk. From a CD or another write-protected disk only the two current players are counted, and changing either name sets both players&apos; W | L | T scores to 0.</source>
        <translation>複数のプレイヤーの統計を取るには、書き換え可能なディスクが必要です。CD などの書き込み禁止のディスクからは現在の2人のプレイヤーだけが集計され、どちらかの名前を変えると2人の 勝 | 敗 | 分 が0になります。</translation>
    </message>
    <message>
        <source>The records file, PlayerRecords.dat, lies in the same directory as the settings file: beside the program&apos;s executable when the game runs from the folder it was built in, and in the user&apos;s data folder for an installed game, ~/.local/share/talvo-concentration, or $XDG_DATA_HOME/talvo-concentration when XDG_DATA_HOME is set.</source>
        <translation>成績ファイル PlayerRecords.dat は、設定ファイルと同じディレクトリにあります。ゲームをビルドしたフォルダーから実行している場合はプログラムの実行ファイルと同じ場所、インストールしたゲームではユーザーのデータフォルダー ~/.local/share/talvo-concentration（XDG_DATA_HOME が設定されている場合は $XDG_DATA_HOME/talvo-concentration）です。</translation>
    </message>
    <message>
        <source>Player 1 can play against the computer, which plays at one of five skill levels:</source>
        <translation>プレイヤー1はコンピューターと対戦できます。コンピューターの強さは次の5段階です：</translation>
    </message>
    <message>
        <source>On its turn the computer first looks among its memorized values for a pair. Failing that, it picks a random square from the squares still in play whose values it does not know, and looks in its memory for that square&apos;s partner; failing that too, it picks a second unknown square.</source>
        <translation>コンピューターは自分の番で、まず覚えている数字の中からペアを探します。見つからなければ、まだ残っているマスのうち数字を知らないマスからランダムに1つ選び、そのマスと対になるマスを記憶の中から探します。それも見つからなければ、数字を知らない2つ目のマスを選びます。</translation>
    </message>
    <message>
        <source>Squares the computer chooses at random show the default grey text; squares chosen from memory show red text.</source>
        <translation>コンピューターがランダムに選んだマスは通常の灰色の文字で、記憶から選んだマスは赤い文字で表示されます。</translation>
    </message>
    <message>
        <source>At Easy, Medium and Difficult the computer remembers only 10 %, 25 % and 50 % of the squares it sees. The share is fixed for each level, but which squares are remembered is left to chance and differs from game to game.</source>
        <translation>「初級」「中級」「上級」では、コンピューターは見たマスのそれぞれ10%、25%、50%しか覚えません。割合は強さごとに決まっていますが、どのマスを覚えるかは運次第で、ゲームごとに変わります。</translation>
    </message>
    <message>
        <source>Unknown squares are chosen at random, in a pattern that differs from game to game, so that the computer plays more like a person.</source>
        <translation>数字を知らないマスは、ゲームごとに異なるパターンでランダムに選ばれます。そのため、コンピューターはより人間らしくプレイします。</translation>
    </message>
    <message>
        <source>View...Cheat Mode (F12) reveals every value. A pair matched while cheat mode is on has its values hidden and its background greyed, but switching cheat mode off and on again shows the values of the matched squares as well.</source>
        <translation>「表示」→「チートモード」(F12) ですべての数字が見えます。チートモード中にそろったペアは数字が隠れて背景が灰色になりますが、チートモードをいったんオフにしてから再びオンにすると、そろったマスの数字も表示されます。</translation>
    </message>
    <message>
        <source>Against the computer, a square still in play whose value the computer has memorized shows red text; the other squares in play show grey text.</source>
        <translation>コンピューターとの対戦では、まだ残っているマスのうち、コンピューターが数字を覚えているマスは赤い文字で、それ以外の残りのマスは灰色の文字で表示されます。</translation>
    </message>
    <message>
        <source>Cheat mode is most fun against the computer at Easy, Medium or Difficult: you can watch which squares it memorizes (red) and which it forgets, and whether it picks from memory or at random.</source>
        <translation>チートモードがいちばん楽しいのは、「初級」「中級」「上級」のコンピューターと対戦するときです。コンピューターがどのマスを覚え（赤）、どのマスを忘れるか、また記憶から選んでいるのかランダムに選んでいるのかを観察できます。</translation>
    </message>
    <message>
        <source>Cheat mode is also a way to look over the board after a win or a tie: declining the new game on the pop-up that announces a winner, a tie or an empty grid keeps the board, and cheat mode then shows every value.</source>
        <translation>チートモードを使えば、勝敗が決まった後や引き分けの後に盤面を見直すこともできます。勝者、引き分け、またはマスが残っていないことを知らせるポップアップで新しいゲームを選ばなければ盤面がそのまま残り、チートモードですべての数字を確認できます。</translation>
    </message>
    <message>
        <source>Whether the computer memorizes a square is decided when the square is chosen, but its text turns red only when the computer&apos;s turn ends, as the player clicks &apos;OK&apos; on the &apos;Match = No&apos; pop-up. In cheat mode this shows whether the computer took its pair from memory or at random.</source>
        <translation>コンピューターがマスを覚えるかどうかはそのマスが選ばれたときに決まりますが、文字が赤くなるのはコンピューターの番が終わるとき、つまりプレイヤーが「ペア = 不成立」のポップアップで「OK」をクリックしたときです。そのため、チートモードではコンピューターがペアを記憶から取ったのかランダムに取ったのかがわかります。</translation>
    </message>
    <message>
        <source>Squares out of play are disabled: their values are hidden and their background is grey. Cheat mode shows their values again, but a disabled square always draws its text grey, so memorized squares among them cannot be told apart; only squares still in play show red.</source>
        <translation>盤面から外れたマスは無効になり、数字が隠れて背景が灰色になります。チートモードではその数字も再び表示されますが、無効なマスの文字は常に灰色なので、その中でコンピューターが覚えているマスは見分けられません。赤く表示されるのは、まだ残っているマスだけです。</translation>
    </message>
    <message>
        <source>These notes speak of the 8 X 8 grid, but everything in them holds for every grid size. &apos;Square&apos; and &apos;card&apos; mean the same thing here.</source>
        <translation>この解説は8 X 8 の盤面を例にしていますが、内容はどの盤面サイズにも当てはまります。ここでは「マス」と「カード」は同じ意味です。</translation>
    </message>
    <message>
        <source>1) Assigning Random Numbers to the 8 X 8 Grid of Squares</source>
        <translation>1) 8 X 8 の盤面のマスへの乱数の割り当て</translation>
    </message>
    <message>
        <source>Two arrays and one variable deal the deck:</source>
        <translation>2つの配列と1つの変数でデッキを配ります：</translation>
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
        <translation>intCardDeck は64個の要素を持ち、1～32の数字と、もう一度1～32の数字を格納します。</translation>
    </message>
    <message>
        <source>First card: intRemainingDeckSize is set to 64. A random number from 1 to 64 picks an element of intCardDeck, whose value goes to element 64 of mintDealtCards; the picked element is then overwritten with element 64, and intRemainingDeckSize drops to 63.</source>
        <translation>1枚目のカード：intRemainingDeckSize を64に設定します。1～64の乱数で intCardDeck の要素を1つ選び、その値を mintDealtCards の要素64に入れます。次に、選んだ要素を要素64で上書きし、intRemainingDeckSize を63に減らします。</translation>
    </message>
    <message>
        <source>Second card: a random number from 1 to 63 picks one of the first 63 elements. Its value goes to element 63 of mintDealtCards, the picked element takes the value of element 63, and the deck size drops to 62.</source>
        <translation>2枚目のカード：1～63の乱数で先頭の63個の要素から1つを選びます。その値を mintDealtCards の要素63に入れ、選んだ要素には要素63の値を入れて、デッキのサイズを62に減らします。</translation>
    </message>
    <message>
        <source>And so on for every card: each picked element is replaced by the last element of the shrinking deck, until the last card has been dealt.</source>
        <translation>以降のカードも同様です。最後のカードを配り終えるまで、選んだ要素を、小さくなっていくデッキの最後の要素で置き換えます。</translation>
    </message>
    <message>
        <source>2) Playing Against the Computer</source>
        <translation>2) コンピューターとの対戦</translation>
    </message>
    <message>
        <source>In computer mode two arrays and one variable keep track of the cards in play:</source>
        <translation>CPU対戦では、2つの配列と1つの変数で盤面に残っているカードを管理します：</translation>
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
        <translation>mintComputerMemorizedCards の各要素は、次の3つの状態のいずれかです：</translation>
    </message>
    <message>
        <source>       -1             Card is out of play</source>
        <translation>       -1             カードは盤面から外れている</translation>
    </message>
    <message>
        <source>        0             Card&apos;s value has not been memorized by the computer</source>
        <translation>        0             コンピューターはカードの値を覚えていない</translation>
    </message>
    <message>
        <source>        1, ... , 32 Card&apos;s value has been memorized by the computer and remains in play</source>
        <translation>        1, ... , 32 コンピューターがカードの値を覚えていて、カードは盤面に残っている</translation>
    </message>
    <message>
        <source>Whenever either player selects a card, a random number from 0 up to (but not including) 1 is compared with the rate of the skill level. If it is smaller, the card&apos;s value is stored in the card&apos;s element; otherwise the element stays 0. A card that is matched and taken out of play gets -1.</source>
        <translation>どちらかのプレイヤーがカードを選ぶたびに、0以上1未満の乱数を強さの割合と比べます。乱数のほうが小さければカードの値をそのカードの要素に格納し、そうでなければ要素は0のままです。ペアがそろって盤面から外れたカードには-1が入ります。</translation>
    </message>
    <message>
        <source>On its turn the computer first searches mintComputerMemorizedCards for a pair and takes it if there is one; otherwise it picks at random from the unknown cards listed in mintUnknownCardsLocation.</source>
        <translation>コンピューターは自分の番で、まず mintComputerMemorizedCards からペアを探し、あればそれを取ります。なければ mintUnknownCardsLocation に載っている未知のカードからランダムに選びます。</translation>
    </message>
    <message>
        <source>mintUnknownCardsLocation is a lookup table of the cards in play whose values the computer has not memorized. Every new game sets it to:</source>
        <translation>mintUnknownCardsLocation は、盤面に残っているカードのうち、コンピューターが値を覚えていないカードの参照表です。新しいゲームのたびに次のように設定されます：</translation>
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
        <translation>また、mintUnknownCardsCount は64に初期化されます。</translation>
    </message>
    <message>
        <source>Worked example: when card 7 is the first card to be memorized or taken out of play, element 7 is made to point to the card that the last element points to, and the count drops from 64 to 63, so the next random pick draws from 1 to 63.</source>
        <translation>例：最初に覚えられるか盤面から外れるカードがカード7の場合、要素7は最後の要素が指すカードを指すように変更され、カウントは64から63に減ります。そのため、次のランダムな選択は1～63の範囲から行われます。</translation>
    </message>
    <message>
        <source>A second card, say 24, is handled the same way with element 63, which leaves 62 unknown cards.</source>
        <translation>2枚目のカード、たとえばカード24も要素63を使って同じように処理され、未知のカードは62枚になります。</translation>
    </message>
    <message>
        <source>Once elements no longer point to their own cards, removing card i first searches elements 1 to the count for the one that points to card i, and only then moves the last counted element into it.</source>
        <translation>要素が自分のカードを指さなくなった後は、カード i を取り除くときに、まず要素1からカウントまでの中でカード i を指す要素を探し、そのうえでカウント内の最後の要素をそこへ移します。</translation>
    </message>
    <message>
        <source>A random unknown card is therefore always the element at a random position from 1 to the count.</source>
        <translation>したがって、ランダムな未知のカードは常に、1からカウントまでのランダムな位置にある要素になります。</translation>
    </message>
    <message>
        <source>3) Player Data Array Access</source>
        <translation>3) プレイヤーデータの配列へのアクセス</translation>
    </message>
    <message>
        <source>The data of the two players sit in variable and control arrays that are reached through the Boolean gblnPlayer1: True (-1) for player 1 and False (0) for player 2.</source>
        <translation>2人のプレイヤーのデータは変数配列とコントロール配列に格納され、ブール値 gblnPlayer1 を通じてアクセスされます。プレイヤー1は True (-1)、プレイヤー2は False (0) です。</translation>
    </message>
    <message>
        <source>Control arrays cannot have negative indices, so the index used is the negated flag: lblWinPlayer(-gblnPlayer1) is element 1 for player 1 and element 0 for player 2, and every two-element player array is reached the same way.</source>
        <translation>コントロール配列には負のインデックスを使えないため、フラグの符号を反転したものをインデックスにします。lblWinPlayer(-gblnPlayer1) はプレイヤー1なら要素1、プレイヤー2なら要素0になり、要素数2のプレイヤー配列はすべて同じ方法でアクセスされます。</translation>
    </message>
    <message>
        <source>The procedure SwitchPlayer changes players by toggling gblnPlayer1.</source>
        <translation>プロシージャ SwitchPlayer は gblnPlayer1 を切り替えてプレイヤーを交代します。</translation>
    </message>
    <message>
        <source>An enumerated type could have served instead of the Boolean.</source>
        <translation>ブール値の代わりに列挙型を使うこともできました。</translation>
    </message>
    <message>
        <source>4) Control Arrays</source>
        <translation>4) コントロール配列</translation>
    </message>
    <message>
        <source>       lblCard()</source>
        <translation>       lblCard()</translation>
    </message>
    <message>
        <source>       A 64 element label array laid out as an 8 X 8 grid; the caption of lblCard(i) is the value of mintDealtCards(i), and a click on any square passes its index to one click handler.</source>
        <translation>       8 X 8 の盤面として並べた要素数64のラベル配列。lblCard(i) のキャプションは mintDealtCards(i) の値で、どのマスをクリックしても、そのインデックスが1つのクリックハンドラーに渡されます。</translation>
    </message>
    <message>
        <source>       lblNamePlayer()</source>
        <translation>       lblNamePlayer()</translation>
    </message>
    <message>
        <source>       A 2 element label array which displays the names of the two players.</source>
        <translation>       2人のプレイヤーの名前を表示する、要素数2のラベル配列。</translation>
    </message>
    <message>
        <source>       lblMatchesPlayer()</source>
        <translation>       lblMatchesPlayer()</translation>
    </message>
    <message>
        <source>       A 2 element label array which displays how many matches (points) the players have accumulated.</source>
        <translation>       各プレイヤーが取ったペアの数（得点）を表示する、要素数2のラベル配列。</translation>
    </message>
    <message>
        <source>       lblMovesPlayer()</source>
        <translation>       lblMovesPlayer()</translation>
    </message>
    <message>
        <source>       A 2 element label array which displays how many moves each player has made.</source>
        <translation>       各プレイヤーの手数を表示する、要素数2のラベル配列。</translation>
    </message>
    <message>
        <source>       lblWinPlayer()</source>
        <translation>       lblWinPlayer()</translation>
    </message>
    <message>
        <source>       A 2 element label array which displays how many wins each player has acquired.</source>
        <translation>       各プレイヤーの勝ち数を表示する、要素数2のラベル配列。</translation>
    </message>
    <message>
        <source>       lblLossPlayer()</source>
        <translation>       lblLossPlayer()</translation>
    </message>
    <message>
        <source>       A 2 element label array which displays how many losses each player has acquired.</source>
        <translation>       各プレイヤーの負け数を表示する、要素数2のラベル配列。</translation>
    </message>
    <message>
        <source>       lblTiePlayer()</source>
        <translation>       lblTiePlayer()</translation>
    </message>
    <message>
        <source>       A 2 element label array which displays how many ties each player has acquired.</source>
        <translation>       各プレイヤーの引き分け数を表示する、要素数2のラベル配列。</translation>
    </message>
    <message>
        <source>       lblPlayerTurn()</source>
        <translation>       lblPlayerTurn()</translation>
    </message>
    <message>
        <source>       A 2 element label array which displays who&apos;s turn it is.</source>
        <translation>       どちらの番かを表示する、要素数2のラベル配列。</translation>
    </message>
    <message>
        <source>       optCardsPerRow()</source>
        <translation>       optCardsPerRow()</translation>
    </message>
    <message>
        <source>       A group of option buttons for selecting the grid size.</source>
        <translation>       盤面サイズを選ぶオプションボタンのグループ。</translation>
    </message>
    <message>
        <source>       optComputerSkillLevel()</source>
        <translation>       optComputerSkillLevel()</translation>
    </message>
    <message>
        <source>       A group of option buttons for selecting the computer&apos;s skill level.</source>
        <translation>       コンピューターの強さを選ぶオプションボタンのグループ。</translation>
    </message>
    <message>
        <source>       cboPlayer()</source>
        <translation>       cboPlayer()</translation>
    </message>
    <message>
        <source>       A pair of dropdown combo boxes for selecting two human player names.</source>
        <translation>       2人の人間のプレイヤーの名前を選ぶ、ドロップダウン式コンボボックスの組。</translation>
    </message>
    <message>
        <source>Rules of Concentration</source>
        <translation>ルール</translation>
    </message>
    <message>
        <source>RULES OF CONCENTRATION</source>
        <translation>【ルール】</translation>
    </message>
    <message>
        <source>Playing Concentration</source>
        <translation>遊び方</translation>
    </message>
    <message>
        <source>PLAYING CONCENTRATION</source>
        <translation>【遊び方】</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>機能</translation>
    </message>
    <message>
        <source>FEATURES</source>
        <translation>【機能】</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <translation>【オプション】</translation>
    </message>
    <message>
        <source>Grid Size</source>
        <translation>盤面サイズ</translation>
    </message>
    <message>
        <source>GRID SIZE</source>
        <translation>【盤面サイズ】</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>STATISTICS</source>
        <translation>【統計】</translation>
    </message>
    <message>
        <source>Computer Mode</source>
        <translation>CPU対戦</translation>
    </message>
    <message>
        <source>COMPUTER MODE</source>
        <translation>【CPU対戦】</translation>
    </message>
    <message>
        <source>Cheat Mode</source>
        <translation>チートモード</translation>
    </message>
    <message>
        <source>CHEAT MODE</source>
        <translation>【チートモード】</translation>
    </message>
    <message>
        <source>Mode Interactions</source>
        <translation>モードの併用</translation>
    </message>
    <message>
        <source>INTERACTION OF CHEAT MODE AND COMPUTER PLAY MODE</source>
        <translation>【モードの併用：チートモードと CPU対戦】</translation>
    </message>
    <message>
        <source>Programming Notes</source>
        <translation>開発メモ</translation>
    </message>
    <message>
        <source>PROGRAMMING</source>
        <translation>【開発メモ】</translation>
    </message>
    <message>
        <source>CONCENTRATION  HELP  FILE</source>
        <translation>【Concentration ヘルプ】</translation>
    </message>
    <message>
        <source>Please select a subject by clicking on a topic in the left column.</source>
        <translation>左の列のトピックをクリックして、項目を選んでください。</translation>
    </message>
</context>
<context>
    <name>MenuItemAccessible</name>
    <message>
        <source>not checked</source>
        <translation>チェックなし</translation>
    </message>
</context>
<context>
    <name>NameCheck</name>
    <message>
        <source>Please select or enter a new name.</source>
        <translation>名前を選ぶか、新しい名前を入力してください。</translation>
    </message>
    <message>
        <source>Missing Name</source>
        <translation>名前がありません</translation>
    </message>
    <message>
        <source>Human player can not use &apos;Computer&apos; name.</source>
        <translation>人間のプレイヤーは「Computer」という名前を使えません。</translation>
    </message>
    <message>
        <source>Illegal Name</source>
        <translation>使えない名前</translation>
    </message>
    <message>
        <source>Player %1 can&apos;t be &apos;Anonymous %2&apos;.</source>
        <translation>プレイヤー%1の名前を「Anonymous %2」にすることはできません。</translation>
    </message>
    <message>
        <source>Players can&apos;t have the same name.</source>
        <translation>2人のプレイヤーに同じ名前は使えません。</translation>
    </message>
    <message>
        <source>Duplicate Names</source>
        <translation>名前の重複</translation>
    </message>
</context>
<context>
    <name>ResultPopup</name>
    <message>
        <source>Congratulations, %1, you have a match!</source>
        <translation>おめでとう、%1。ペアがそろいました！</translation>
    </message>
    <message>
        <source>Sorry, %1, no match.</source>
        <translation>残念でした、%1。ペアはそろいませんでした。</translation>
    </message>
    <message numerus="yes">
        <source>%1, you win with %2 matches!</source>
        <translation>
            <numerusform>%2組のペアで %1 の勝ちです！</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It&apos;s a tie, with %1 matches each.</source>
        <translation>
            <numerusform>どちらも%1組のペアで、引き分けです。</numerusform>
        </translation>
    </message>
    <message>
        <source>There are no more squares left to select.</source>
        <translation>選べるマスはもう残っていません。</translation>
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
        <translation>8 マス</translation>
    </message>
    <message>
        <source>&amp;4 X 4</source>
        <translation>&amp;4 X 4</translation>
    </message>
    <message>
        <source>16 squares</source>
        <translation>16 マス</translation>
    </message>
    <message>
        <source>&amp;5 X 5</source>
        <translation>&amp;5 X 5</translation>
    </message>
    <message>
        <source>24 squares</source>
        <translation>24 マス</translation>
    </message>
    <message>
        <source>&amp;6 X 6</source>
        <translation>&amp;6 X 6</translation>
    </message>
    <message>
        <source>36 squares</source>
        <translation>36 マス</translation>
    </message>
    <message>
        <source>&amp;7 X 7</source>
        <translation>&amp;7 X 7</translation>
    </message>
    <message>
        <source>48 squares</source>
        <translation>48 マス</translation>
    </message>
    <message>
        <source>&amp;8 X 8</source>
        <translation>&amp;8 X 8</translation>
    </message>
    <message>
        <source>64 squares</source>
        <translation>64 マス</translation>
    </message>
    <message>
        <source>&amp;Amnestic</source>
        <translation>忘却(&amp;A)</translation>
    </message>
    <message>
        <source>Computer remembers 0% of viewed squares.</source>
        <translation>コンピューターは見たマスの0%を覚えます。</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>初級(&amp;E)</translation>
    </message>
    <message>
        <source>Computer remembers 10% of viewed squares.</source>
        <translation>コンピューターは見たマスの10%を覚えます。</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>中級(&amp;M)</translation>
    </message>
    <message>
        <source>Computer remembers 25% of viewed squares.</source>
        <translation>コンピューターは見たマスの25%を覚えます。</translation>
    </message>
    <message>
        <source>&amp;Difficult</source>
        <translation>上級(&amp;D)</translation>
    </message>
    <message>
        <source>Computer remembers 50% of viewed squares.</source>
        <translation>コンピューターは見たマスの50%を覚えます。</translation>
    </message>
    <message>
        <source>&amp;Savant</source>
        <translation>天才(&amp;S)</translation>
    </message>
    <message>
        <source>Computer remembers 100% of viewed squares.</source>
        <translation>コンピューターは見たマスの100%を覚えます。</translation>
    </message>
    <message>
        <source>Human vs. &amp;Computer</source>
        <translation>人間 対 CPU(&amp;C)</translation>
    </message>
    <message>
        <source>Computer will first seach for a matched pair among memorized square(s), then select fresh square(s) at random if necessary.</source>
        <translation>コンピューターはまず覚えているマスの中からペアを探し、なければ新しいマスをランダムに選びます。</translation>
    </message>
    <message>
        <source>Human vs. &amp;Human</source>
        <translation>人間 対 人間(&amp;H)</translation>
    </message>
    <message>
        <source>Two people take turns selecting pairs of squares.</source>
        <translation>2人が交代でマスを2つずつ選びます。</translation>
    </message>
    <message>
        <source>Computer Skill Level</source>
        <translation>コンピューターの強さ</translation>
    </message>
    <message>
        <source>Grid Size</source>
        <translation>盤面サイズ</translation>
    </message>
</context>
<context>
    <name>SkillLevel</name>
    <message>
        <source>(Amnestic)</source>
        <translation>(忘却)</translation>
    </message>
    <message>
        <source>Computer remembers 0% of viewed cards.</source>
        <translation>コンピューターは見たマスの0%を覚えます。</translation>
    </message>
    <message>
        <source>(Easy)</source>
        <translation>(初級)</translation>
    </message>
    <message>
        <source>Computer remembers 10% of viewed cards.</source>
        <translation>コンピューターは見たマスの10%を覚えます。</translation>
    </message>
    <message>
        <source>(Medium)</source>
        <translation>(中級)</translation>
    </message>
    <message>
        <source>Computer remembers 25% of viewed cards.</source>
        <translation>コンピューターは見たマスの25%を覚えます。</translation>
    </message>
    <message>
        <source>(Difficult)</source>
        <translation>(上級)</translation>
    </message>
    <message>
        <source>Computer remembers 50% of viewed cards.</source>
        <translation>コンピューターは見たマスの50%を覚えます。</translation>
    </message>
    <message>
        <source>(Savant)</source>
        <translation>(天才)</translation>
    </message>
    <message>
        <source>Computer remembers 100% of viewed cards.</source>
        <translation>コンピューターは見たマスの100%を覚えます。</translation>
    </message>
</context>
<context>
    <name>StartApplication</name>
    <message>
        <source>Talvo Concentration needs a graphical session (an X11 or Wayland display): DISPLAY and WAYLAND_DISPLAY are not set.</source>
        <translation>Talvo Concentration にはグラフィカルセッション（X11 または Wayland のディスプレイ）が必要です。DISPLAY も WAYLAND_DISPLAY も設定されていません。</translation>
    </message>
    <message>
        <source>Talvo Concentration needs a graphical session (an X11 or Wayland display): the window system could not be reached.</source>
        <translation>Talvo Concentration にはグラフィカルセッション（X11 または Wayland のディスプレイ）が必要です。ウィンドウシステムに接続できませんでした。</translation>
    </message>
    <message>
        <source>Talvo Concentration needs a graphical session (an X11 or Wayland display): this Wayland session offers no X server (XWayland), and Qt&apos;s Wayland plug-in (Debian package qt6-wayland) is not installed.</source>
        <translation>Talvo Concentration にはグラフィカルセッション（X11 または Wayland のディスプレイ）が必要です。この Wayland セッションには X サーバー（XWayland）がなく、Qt の Wayland プラグイン（Debian パッケージ qt6-wayland）もインストールされていません。</translation>
    </message>
</context>
<context>
    <name>StatisticsTable</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>勝ち</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>負け</translation>
    </message>
    <message>
        <source>Tie</source>
        <translation>引分</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Last Game Date</source>
        <translation>最終プレイ日</translation>
    </message>
    <message>
        <source>%1: wins %2, losses %3, ties %4, average %5.</source>
        <translation>%1：勝ち %2、負け %3、引き分け %4、平均 %5。</translation>
    </message>
    <message>
        <source>%1: wins %2, losses %3, ties %4, average %5, last game %6.</source>
        <translation>%1：勝ち %2、負け %3、引き分け %4、平均 %5、最終プレイ日 %6。</translation>
    </message>
</context>
<context>
    <name>talvo::NameComboBox</name>
    <message>
        <source>A player&apos;s name cannot hold this character.</source>
        <translation>この文字はプレイヤーの名前に使えません。</translation>
    </message>
</context>
<context>
    <name>talvo::ResultPopupDialog</name>
    <message>
        <source>Purple, because the primary colors Red and Blue combine to make Magenta.</source>
        <translation>紫色です。原色の赤と青を混ぜるとマゼンタになるからです。</translation>
    </message>
    <message>
        <source> Match = Yes</source>
        <translation> ペア = 成立</translation>
    </message>
    <message>
        <source> Match = No</source>
        <translation> ペア = 不成立</translation>
    </message>
    <message>
        <source> Winner!</source>
        <translation> 勝利！</translation>
    </message>
    <message>
        <source> It&apos;s a tie.</source>
        <translation> 引き分けです。</translation>
    </message>
    <message>
        <source> No more squares.</source>
        <translation> マスがありません。</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Keep Playing</source>
        <translation>続ける(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>新しいゲーム(&amp;N)</translation>
    </message>
</context>
<context>
    <name>talvo::frmAbout</name>
    <message>
        <source> About Talvo Concentration</source>
        <translation> Talvo Concentration について</translation>
    </message>
    <message>
        <source>Talvo Concentration</source>
        <translation>Talvo Concentration</translation>
    </message>
    <message>
        <source>Free to play, with no warranty.</source>
        <translation>無料でプレイできます。無保証です。</translation>
    </message>
    <message>
        <source>Thinker logo drawn for Talvo.</source>
        <translation>Talvo 用に描いた「考える人」ロゴ。</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>バージョン：%1</translation>
    </message>
    <message>
        <source>Released: %1</source>
        <translation>リリース日：%1</translation>
    </message>
    <message>
        <source>Written by the Talvo Concentration team</source>
        <translation>制作：Talvo Concentration チーム</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>How the About box writes the release day, in the date format of Qt&apos;s QLocale::toString (d day, MMMM month name, yyyy year); the month&apos;s name comes from the language.</extracomment>
        <translation>yyyy年M月d日</translation>
    </message>
    <message>
        <source>No web browser could be started to open the web site:

%1</source>
        <translation>Web サイトを開くための Web ブラウザーを起動できませんでした：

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
        <translation>1P</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>ペア数</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>手数</translation>
    </message>
    <message>
        <source>W</source>
        <translation>勝</translation>
    </message>
    <message>
        <source>L</source>
        <translation>敗</translation>
    </message>
    <message>
        <source>T</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Win, Loss &amp; Tie for current pair of players.</source>
        <translation>現在の2人のプレイヤーの勝ち・負け・引き分け。</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>2P</translation>
    </message>
    <message>
        <source>Player&apos;s Turn</source>
        <translation>手番</translation>
    </message>
    <message>
        <source>Matches of %1</source>
        <translation>%1 のペア数</translation>
    </message>
    <message>
        <source>Moves of %1</source>
        <translation>%1 の手数</translation>
    </message>
    <message>
        <source>Wins of %1</source>
        <translation>%1 の勝ち数</translation>
    </message>
    <message>
        <source>Losses of %1</source>
        <translation>%1 の負け数</translation>
    </message>
    <message>
        <source>Ties of %1</source>
        <translation>%1 の引き分け数</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;New Game...</source>
        <translation>新しいゲーム(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>オプション(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>印刷(&amp;P)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>統計(&amp;S)...</translation>
    </message>
    <message>
        <source>Cheat &amp;Mode</source>
        <translation>チートモード(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>目次(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;About Concentration...</source>
        <translation>Concentration について(&amp;A)...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Help &amp;Contents...</source>
        <translation>ヘルプの目次(&amp;C)...</translation>
    </message>
    <message>
        <source>The player records can no longer be saved.

Records, statistics and the Options dialog are switched off until Concentration is started again.</source>
        <translation>プレイヤーの成績を保存できなくなりました。

Concentration を再起動するまで、成績、統計、「オプション」ウィンドウは使えません。</translation>
    </message>
    <message>
        <source>Player Records</source>
        <translation>プレイヤーの成績</translation>
    </message>
    <message>
        <source>Do you really want to print?          </source>
        <translation>本当に印刷しますか？          </translation>
    </message>
    <message>
        <source>Print ?</source>
        <translation>印刷の確認</translation>
    </message>
    <message>
        <source> Do you really want to quit Concentration?     </source>
        <translation> Concentration を終了しますか？     </translation>
    </message>
    <message>
        <source>Quit Concentration?</source>
        <translation>Concentration の終了</translation>
    </message>
</context>
<context>
    <name>talvo::frmHelp</name>
    <message>
        <source> Help - Talvo Concentration</source>
        <translation> ヘルプ - Talvo Concentration</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
</context>
<context>
    <name>talvo::frmNewGame</name>
    <message>
        <source> New Game</source>
        <translation> 新しいゲーム</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>新しいゲーム</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>プレイヤー1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>プレイヤー2</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>キャンセル(&amp;N)</translation>
    </message>
</context>
<context>
    <name>talvo::frmOptions</name>
    <message>
        <source> Options</source>
        <translation> オプション</translation>
    </message>
    <message>
        <source>Default Start Up Settings</source>
        <translation>起動時の既定の設定</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>キャンセル(&amp;N)</translation>
    </message>
</context>
<context>
    <name>talvo::frmStatistics</name>
    <message>
        <source> Statistics</source>
        <translation> 統計</translation>
    </message>
    <message>
        <source>Sorry, there are no player statistics available.

Player records are kept only if Concentration is run from a rewritable disk such as a hard drive or floppy disk.

This game session was probably started from a CDROM or some other write protected disk , which does not permit the storing of a player record file.</source>
        <translation>残念ながら、プレイヤーの統計はありません。

成績は、Concentration をハードディスクや
フロッピーディスクなどの書き換え可能な
ディスクから実行したときだけ記録されます。

このゲームは CD-ROM など書き込み禁止の
ディスクから起動されたようです。
成績は保存できません。</translation>
    </message>
    <message>
        <source>Click &apos;Update&apos; or F12 to view the latest records.
Click in each column to sort the records.

Click &apos;Reset&apos; to reset the three default player&apos;s
Win | Loss | Tie scores to 0 | 0 | 0 , and delete all the custom name records. See Help (F1).</source>
        <translation>「更新」か F12 で最新の成績を表示します。
列をクリックすると並べ替えます。
「リセット」で既定の3人の勝敗を0に戻し、
ほかの成績は削除します。詳細はヘルプ (F1)。</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>成績</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>勝ち</translation>
    </message>
    <message>
        <source>Losses</source>
        <translation>負け</translation>
    </message>
    <message>
        <source>Ties</source>
        <translation>引き分け</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Last game date</source>
        <translation>最終プレイ日</translation>
    </message>
    <message>
        <source>Sorts the records by this column.</source>
        <translation>この列で成績を並べ替えます。</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>更新(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>リセット(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>Sorted by %1.</source>
        <translation>%1 で並べ替えました。</translation>
    </message>
    <message>
        <source>WARNING:

This will reset the computer&apos;s record and delete the records for all other players.

Do you really want to delete all the player records?
</source>
        <translation>警告：

コンピューターの成績をリセットし、ほかのすべてのプレイヤーの成績を削除します。

プレイヤーの成績をすべて削除してもよろしいですか？
</translation>
    </message>
    <message>
        <source>Delete All Records</source>
        <translation>すべての成績の削除</translation>
    </message>
</context>
</TS>
