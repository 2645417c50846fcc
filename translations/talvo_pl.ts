<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>BoardLook</name>
    <message>
        <source>Please select File...New Game (F5)</source>
        <translation>Wybierz Plik...Nowa gra (F5)</translation>
    </message>
    <message>
        <source>(Skill Level)</source>
        <translation>(Poziom)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Imię</translation>
    </message>
</context>
<context>
    <name>BoardSpeech</name>
    <message>
        <source>Row %1, column %2: %3</source>
        <translation>Wiersz %1, kolumna %2: %3</translation>
    </message>
    <message>
        <source>Row %1, column %2, face down, cheat mode shows %3</source>
        <translation>Wiersz %1, kolumna %2, pole zakryte, tryb oszusta pokazuje %3</translation>
    </message>
    <message>
        <source>Row %1, column %2, face down</source>
        <translation>Wiersz %1, kolumna %2, pole zakryte</translation>
    </message>
    <message>
        <source>Row %1, column %2, taken, cheat mode shows %3</source>
        <translation>Wiersz %1, kolumna %2, pole zdjęte, tryb oszusta pokazuje %3</translation>
    </message>
    <message>
        <source>Row %1, column %2, taken</source>
        <translation>Wiersz %1, kolumna %2, pole zdjęte</translation>
    </message>
    <message>
        <source>Its number is red.</source>
        <translation>Liczba na tym polu jest czerwona.</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3.</source>
        <translation>Wiersz %1, kolumna %2: %3.</translation>
    </message>
    <message>
        <source>%1 turned up row %2, column %3: %4, and row %5, column %6: %7.</source>
        <translation>%1 odkrywa pole w wierszu %2, kolumnie %3: %4, oraz pole w wierszu %5, kolumnie %6: %7.</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <translation>Teraz gra %1.</translation>
    </message>
    <message>
        <source>Both squares are face down again.</source>
        <translation>Oba pola są znowu zakryte.</translation>
    </message>
    <message>
        <source>Both squares are taken.</source>
        <translation>Oba pola są zdjęte.</translation>
    </message>
    <message>
        <source>New game on the %1 X %1 grid.</source>
        <translation>Nowa gra na planszy %1 X %1.</translation>
    </message>
    <message>
        <source>The arrow keys move over the squares, Space or Enter turns one up, and F8 says the scores.</source>
        <translation>Strzałkami przechodzisz między polami, Spacja lub Enter odkrywa pole, a F8 odczytuje wyniki.</translation>
    </message>
    <message>
        <source>No game is dealt yet: F5 starts a new game.</source>
        <translation>Gra jeszcze się nie rozpoczęła: F5 zaczyna nową grę.</translation>
    </message>
    <message>
        <source>Cheat mode on: every square shows its number.</source>
        <translation>Tryb oszusta włączony: każde pole pokazuje swoją liczbę.</translation>
    </message>
    <message>
        <source>Cheat mode off.</source>
        <translation>Tryb oszusta wyłączony.</translation>
    </message>
    <message>
        <source>%1: matches %2, moves %3, wins %4, losses %5, ties %6.</source>
        <translation>%1: trafienia %2, ruchy %3, wygrane %4, przegrane %5, remisy %6.</translation>
    </message>
</context>
<context>
    <name>HelpTopics</name>
    <message>
        <source>       Amnestic:</source>
        <translation>       Amnezja:</translation>
    </message>
    <message>
        <source>       Computer remembers the value of none of the viewed squares</source>
        <translation>       Komputer nie pamięta wartości żadnego z&#xa0;widzianych pól</translation>
    </message>
    <message>
        <source>       Easy:</source>
        <translation>       Łatwy:</translation>
    </message>
    <message>
        <source>       Computer remembers the value of 10% of the viewed squares</source>
        <translation>       Komputer pamięta wartości 10% widzianych pól</translation>
    </message>
    <message>
        <source>       Medium:</source>
        <translation>       Średni:</translation>
    </message>
    <message>
        <source>       Computer remembers the value of 25% of the viewed squares</source>
        <translation>       Komputer pamięta wartości 25% widzianych pól</translation>
    </message>
    <message>
        <source>       Difficult:</source>
        <translation>       Trudny:</translation>
    </message>
    <message>
        <source>       Computer remembers the value of 50% of the viewed squares</source>
        <translation>       Komputer pamięta wartości 50% widzianych pól</translation>
    </message>
    <message>
        <source>       Savant:</source>
        <translation>       Geniusz:</translation>
    </message>
    <message>
        <source>       Computer remembers the value of all of the viewed squares</source>
        <translation>       Komputer pamięta wartości wszystkich widzianych pól</translation>
    </message>
    <message>
        <source>Two players take turns choosing two squares, one at a time. A chosen square turns from cyan to yellow and shows its number. A player who remembers where the partner of the first square lies can choose it; otherwise the second square is a guess.</source>
        <translation>Dwaj gracze na zmianę wybierają po dwa pola, jedno po drugim. Wybrane pole zmienia kolor z&#xa0;błękitnego na żółty i&#xa0;pokazuje swoją liczbę. Gracz, który pamięta, gdzie leży pole do pary z&#xa0;pierwszym, może je wybrać; jeśli nie, drugie pole wybiera na chybił trafił.</translation>
    </message>
    <message>
        <source>A matching pair scores one point and leaves play: both squares turn from yellow to grey and can no longer be chosen. A pair that does not match turns back to question marks on cyan, and either player may choose those squares again.</source>
        <translation>Pasująca para to trafienie: daje jeden punkt i&#xa0;schodzi z&#xa0;gry, a&#xa0;oba pola zmieniają kolor z&#xa0;żółtego na szary i&#xa0;nie można ich już wybrać. Niepasująca para znów pokazuje znaki zapytania na błękitnym tle i&#xa0;każdy z&#xa0;graczy może ponownie wybrać te pola.</translation>
    </message>
    <message>
        <source>On the 8 X 8 grid there are 64 squares and 32 matches. The first player to collect 17 matches wins; when each player has 16, no squares are left and the game is a draw (a tie).</source>
        <translation>Na planszy 8 X 8 są 64 pola i&#xa0;32 pary. Wygrywa gracz, który pierwszy zdobędzie 17 trafień; gdy każdy ma po 16, na planszy nie zostaje żadne pole i&#xa0;gra kończy się remisem.</translation>
    </message>
    <message>
        <source>A new game can be started at any time with File...New Game... or F5, or with New Game... on the pop-up menu that a right click anywhere on the game opens. The New Game window offers two modes, &apos;Human vs. Human&apos; and &apos;Human vs. Computer&apos;.</source>
        <translation>Nową grę można zacząć w&#xa0;każdej chwili poleceniem Plik...Nowa gra... lub klawiszem F5 albo poleceniem Nowa gra... w&#xa0;menu podręcznym, które otwiera się po kliknięciu prawym przyciskiem myszy w&#xa0;dowolnym miejscu gry. Okno Nowa gra oferuje dwa tryby: „Gracz&#xa0;vs.&#xa0;gracz” i&#xa0;„Gracz&#xa0;vs.&#xa0;komputer”.</translation>
    </message>
    <message>
        <source>If playing against the computer, select the desired skill level:</source>
        <translation>W&#xa0;grze z&#xa0;komputerem wybierz poziom komputera:</translation>
    </message>
    <message>
        <source>Type the players&apos; names and click OK. Cancel, or the window&apos;s close box, leaves the New Game window without starting a game.</source>
        <translation>Wpisz imiona graczy i&#xa0;kliknij OK. Anuluj lub przycisk zamykania okna zamyka okno Nowa gra bez rozpoczynania gry.</translation>
    </message>
    <message>
        <source>When a name is changed while the game runs from a disk that cannot hold the records file, the win, loss and tie totals of both players start again from zero with the new game. Otherwise the stored records of names already known are fetched and shown on the board.</source>
        <translation>Jeśli gra działa z&#xa0;dysku, na którym nie można zapisać pliku wyników, po zmianie imienia wygrane, przegrane i&#xa0;remisy obu graczy liczą się od nowej gry znowu od zera. W&#xa0;przeciwnym razie zapisane wyniki znanych już imion są wczytywane i&#xa0;pokazywane na planszy.</translation>
    </message>
    <message>
        <source>To play, click two squares; the same square cannot be chosen twice in one turn. A pop-up then tells whether the two squares match, and the move count goes up by one (and the match count too, for a match). Click OK to go on.</source>
        <translation>Aby zagrać, kliknij dwa pola; w&#xa0;jednej kolejce nie można dwa razy wybrać tego samego pola. Okienko poinformuje wtedy, czy pola tworzą parę, a&#xa0;licznik ruchów wzrośnie o&#xa0;jeden (przy trafieniu także licznik trafień). Kliknij OK, aby grać dalej.</translation>
    </message>
    <message>
        <source>When playing against the computer, the computer then chooses its two squares at once, highlights them so that they can be looked over, and announces whether it found a match. Click OK to go on.</source>
        <translation>W&#xa0;grze z&#xa0;komputerem przeciwnik wybiera potem od razu swoje dwa pola, wyróżnia je, aby można było im się przyjrzeć, i&#xa0;ogłasza, czy znalazł parę. Kliknij OK, aby grać dalej.</translation>
    </message>
    <message>
        <source>When a match wins the game while squares are still left, the winner may start a new game or keep playing; when play goes on, a pop-up offers a new game once every square has been used.</source>
        <translation>Jeśli trafienie rozstrzyga grę, zanim skończą się pola, zwycięzca może zacząć nową grę albo grać dalej; gdy gra toczy się dalej, okienko zaproponuje nową grę po wykorzystaniu wszystkich pól.</translation>
    </message>
    <message>
        <source>To cheat and see every value, choose View...Cheat Mode (F12). Cheat mode can be switched on and off at any time while the game waits for a player to choose a square.</source>
        <translation>Aby oszukiwać i&#xa0;widzieć wszystkie wartości, wybierz Widok...Tryb oszusta (F12). Tryb oszusta można włączać i&#xa0;wyłączać w&#xa0;każdej chwili, gdy gra czeka, aż gracz wybierze pole.</translation>
    </message>
    <message>
        <source>1) Variable Grid Size</source>
        <translation>1) Zmienny rozmiar planszy</translation>
    </message>
    <message>
        <source>Players can choose from six different grid sizes:</source>
        <translation>Gracze mają do wyboru sześć rozmiarów planszy:</translation>
    </message>
    <message>
        <source>       3 X 3  -    8 squares                     6 X 6  -  36 squares</source>
        <translation>       3 X 3  -    8 pól                             6 X 6  -  36 pól</translation>
    </message>
    <message>
        <source>       4 X 4  -  16 squares                     7 X 7  -  48 squares</source>
        <translation>       4 X 4  -  16 pól                             7 X 7  -  48 pól</translation>
    </message>
    <message>
        <source>       5 X 5  -  24 squares                     8 X 8  -  64 squares</source>
        <translation>       5 X 5  -  24 pola                           8 X 8  -  64 pola</translation>
    </message>
    <message>
        <source>2) Random Number Assignment</source>
        <translation>2) Losowe rozmieszczenie liczb</translation>
    </message>
    <message>
        <source>Every new game deals the numbers to the squares in a new random order.</source>
        <translation>Każda nowa gra rozkłada liczby na polach losowo, zawsze inaczej.</translation>
    </message>
    <message>
        <source>3) Random Computer Play Mode</source>
        <translation>3) Losowe ruchy komputera</translation>
    </message>
    <message>
        <source>On its turn the computer first looks among the squares it has memorized for a pair. Failing that, it picks a square at random and looks in its memory for that square&apos;s partner; failing that too, it picks the second square at random.</source>
        <translation>W&#xa0;swojej kolejce komputer najpierw szuka pary wśród zapamiętanych pól. Jeśli jej nie znajdzie, wybiera losowo jedno pole i&#xa0;szuka w&#xa0;pamięci pola do pary z&#xa0;nim; jeśli i&#xa0;tego nie znajdzie, drugie pole także wybiera losowo.</translation>
    </message>
    <message>
        <source>Squares the computer picks at random show the usual grey text; squares it picks from memory show red text.</source>
        <translation>Pola, które komputer wybiera losowo, mają zwykły szary tekst, a&#xa0;pola wybrane z&#xa0;pamięci – czerwony.</translation>
    </message>
    <message>
        <source>4) Variable Computer Skill Level</source>
        <translation>4) Zmienny poziom komputera</translation>
    </message>
    <message>
        <source>The computer can remember 0, 10, 25, 50 or 100 % of the values turned up in either player&apos;s turns. At the middle levels, which values it keeps is left to chance and differs from game to game.</source>
        <translation>Komputer może zapamiętać 0, 10, 25, 50 lub 100% wartości odkrytych w&#xa0;kolejkach obu graczy. Na środkowych poziomach o&#xa0;tym, które wartości zapamięta, decyduje przypadek, więc w&#xa0;każdej grze jest inaczej.</translation>
    </message>
    <message>
        <source>5) Cheat Mode (F12)</source>
        <translation>5) Tryb oszusta (F12)</translation>
    </message>
    <message>
        <source>Cheat mode shows or hides all values. Against the computer, the squares still in play that the computer has memorized show red text.</source>
        <translation>Tryb oszusta pokazuje lub ukrywa wszystkie wartości. W&#xa0;grze z&#xa0;komputerem pola wciąż w&#xa0;grze, które komputer zapamiętał, mają czerwony tekst.</translation>
    </message>
    <message>
        <source>6) Statistics (F9)</source>
        <translation>6) Statystyki (F9)</translation>
    </message>
    <message>
        <source>When the game runs from a rewritable disk (not a CD), it keeps win, loss and tie records for up to 15 players and shows them together in a table that sorts by any column you click.</source>
        <translation>Gdy gra działa z&#xa0;zapisywalnego dysku (nie z&#xa0;płyty CD), zapisuje wygrane, przegrane i&#xa0;remisy maksymalnie 15 graczy i&#xa0;pokazuje je razem w&#xa0;tabeli, którą można sortować, klikając dowolną kolumnę.</translation>
    </message>
    <message>
        <source>7) Options (CTRL O)</source>
        <translation>7) Opcje (Ctrl+O)</translation>
    </message>
    <message>
        <source>A default start-up configuration can be stored; it is used each time the program starts and is made of:</source>
        <translation>Można zapisać domyślne ustawienia startowe; są one używane przy każdym uruchomieniu programu i&#xa0;obejmują:</translation>
    </message>
    <message>
        <source>       Grid Size            Computer Mode            Computer Skill Level</source>
        <translation>       Rozmiar planszy            Tryb gry            Poziom komputera</translation>
    </message>
    <message>
        <source>8) New Game Displays Current Settings (F5)</source>
        <translation>8) Nowa gra pokazuje bieżące ustawienia (F5)</translation>
    </message>
    <message>
        <source>The New Game window opens with the current mode and player names. Changes abandoned with Cancel or the close box are discarded, and the current settings appear again the next time the window opens.</source>
        <translation>Okno Nowa gra otwiera się z&#xa0;bieżącym trybem i&#xa0;imionami graczy. Zmiany porzucone przyciskiem Anuluj lub przyciskiem zamykania okna przepadają, a&#xa0;przy następnym otwarciu okna znów pojawiają się bieżące ustawienia.</translation>
    </message>
    <message>
        <source>9) Help and Statistics Window Position and Size is Retained (F1)</source>
        <translation>9) Okna Pomoc i&#xa0;Statystyki pamiętają położenie i&#xa0;rozmiar (F1)</translation>
    </message>
    <message>
        <source>A Help or Statistics window that was moved or resized before it was closed opens again at the same place and in the same size.</source>
        <translation>Okno Pomoc lub Statystyki, które przed zamknięciem przesunięto lub którego rozmiar zmieniono, otwiera się ponownie w&#xa0;tym samym miejscu i&#xa0;w&#xa0;tym samym rozmiarze.</translation>
    </message>
    <message>
        <source>When the game runs from a writable disk, it keeps a default configuration file that can be changed. Its settings are loaded into the New Game window for the first game after the program starts, and only for that game.</source>
        <translation>Gdy gra działa z&#xa0;zapisywalnego dysku, przechowuje plik domyślnych ustawień, który można zmieniać. Zapisane w&#xa0;nim ustawienia trafiają do okna Nowa gra przy pierwszej grze po uruchomieniu programu i&#xa0;tylko przy niej.</translation>
    </message>
    <message>
        <source>The Options window opens from File...Options or CTRL O and sets the default grid size, computer mode and computer skill level.</source>
        <translation>Okno Opcje otwiera się poleceniem Plik...Opcje lub skrótem Ctrl+O; ustawia się w&#xa0;nim domyślny rozmiar planszy, tryb gry i&#xa0;poziom komputera.</translation>
    </message>
    <message>
        <source>The settings file, DefaultSettings.dat, lies in the same directory as the program&apos;s executable, TalvoConcentration, when the game runs from the folder it was built in. An installed game keeps it in the user&apos;s data folder instead: ~/.local/share/talvo-concentration, or $XDG_DATA_HOME/talvo-concentration when XDG_DATA_HOME is set.</source>
        <translation>Plik ustawień, DefaultSettings.dat, znajduje się w&#xa0;tym samym katalogu co plik wykonywalny programu, TalvoConcentration, gdy gra działa z&#xa0;folderu, w&#xa0;którym ją zbudowano. Zainstalowana gra przechowuje go natomiast w&#xa0;folderze danych użytkownika, czyli w&#xa0;~/.local/share/talvo-concentration lub, jeśli ustawiono XDG_DATA_HOME, w&#xa0;$XDG_DATA_HOME/talvo-concentration.</translation>
    </message>
    <message>
        <source>There are six grid sizes. Every square needs a partner, so the number of squares must be even; the grids with an odd number of rows leave out their centre square.</source>
        <translation>Jest sześć rozmiarów planszy. Każde pole potrzebuje pary, więc liczba pól musi być parzysta; plansze o&#xa0;nieparzystej liczbie wierszy nie mają pola środkowego.</translation>
    </message>
    <message>
        <source>       3 X 3  -    8 squares</source>
        <translation>       3 X 3  -    8 pól</translation>
    </message>
    <message>
        <source>       4 X 4  -  16 squares</source>
        <translation>       4 X 4  -  16 pól</translation>
    </message>
    <message>
        <source>       5 X 5  -  24 squares</source>
        <translation>       5 X 5  -  24 pola</translation>
    </message>
    <message>
        <source>       6 X 6  -  36 squares</source>
        <translation>       6 X 6  -  36 pól</translation>
    </message>
    <message>
        <source>       7 X 7  -  48 squares</source>
        <translation>       7 X 7  -  48 pól</translation>
    </message>
    <message>
        <source>       8 X 8  -  64 squares</source>
        <translation>       8 X 8  -  64 pola</translation>
    </message>
    <message>
        <source>When a new game starts (F5), each player picks a name from the list of players or types a new one. Up to 15 different names are stored; when 15 exist and a new name is entered, the name used least recently is deleted to make room.</source>
        <translation>Na początku nowej gry (F5) każdy gracz wybiera imię z&#xa0;listy graczy lub wpisuje nowe. Zapamiętywanych jest do 15 różnych imion; gdy jest ich już 15 i&#xa0;zostanie wpisane nowe, imię nieużywane najdłużej jest usuwane, by zrobić miejsce.</translation>
    </message>
    <message>
        <source>Three names are never deleted: &apos;Computer&apos;, &apos;Anonymous 1&apos; and &apos;Anonymous 2&apos;. The two anonymous records start again at zero every time the program starts, while the computer&apos;s scores carry over from one run to the next.</source>
        <translation>Trzy imiona nigdy nie są usuwane: „Computer”, „Anonymous 1” i&#xa0;„Anonymous 2”. Wyniki obu anonimowych graczy liczą się od zera po każdym uruchomieniu programu, a&#xa0;wyniki komputera są zachowywane między uruchomieniami.</translation>
    </message>
    <message>
        <source>Names are put into title case (the first letter of each word a capital), so that names differing only in case are not taken for different players, and they are cut to 15 characters.</source>
        <translation>Każde słowo imienia zaczyna się wielką literą, a&#xa0;pozostałe litery są małe, aby imiona różniące się tylko wielkością liter nie były brane za różnych graczy; imiona są też skracane do 15 znaków.</translation>
    </message>
    <message>
        <source>View...Statistics (F9) shows the statistics of all players. Clicking a column sorts the table by that column, and clicking the same column again reverses the order.</source>
        <translation>Widok...Statystyki (F9) pokazuje statystyki wszystkich graczy. Kliknięcie kolumny sortuje tabelę według tej kolumny, a&#xa0;ponowne kliknięcie tej samej kolumny odwraca kolejność.</translation>
    </message>
    <message>
        <source>Update loads the latest statistics. A new name enters the records file as soon as a game starts with it, so it can appear in the table before its first game ends.</source>
        <translation>Przycisk Odśwież wczytuje najnowsze statystyki. Nowe imię trafia do pliku wyników, gdy tylko zacznie się z&#xa0;nim gra, więc może pojawić się w&#xa0;tabeli, zanim skończy się jego pierwsza gra.</translation>
    </message>
    <message>
        <source>Reset deletes the records of all players except &apos;Computer&apos;, &apos;Anonymous 1&apos; and &apos;Anonymous 2&apos;, and sets their W | L | T totals to 0.</source>
        <translation>Przycisk Wyzeruj usuwa wyniki wszystkich graczy oprócz „Computer”, „Anonymous 1” i&#xa0;„Anonymous 2”, a&#xa0;tym trzem zeruje wyniki W | P | R.</translation>
    </message>
    <message>
        <source>Statistics for a set of players need a rewritable disk. From a CD or another write-protected disk only the two current players are counted, and changing either name sets both players&apos; W | L | T scores to 0.</source>
        <translation>Statystyki wielu graczy wymagają zapisywalnego dysku. Przy grze z&#xa0;płyty CD lub innego dysku chronionego przed zapisem liczą się tylko dwaj bieżący gracze, a&#xa0;zmiana któregokolwiek imienia zeruje wyniki W | P | R obu graczy.</translation>
    </message>
    <message>
        <source>The records file, PlayerRecords.dat, lies in the same directory as the settings file: beside the program&apos;s executable when the game runs from the folder it was built in, and in the user&apos;s data folder for an installed game, ~/.local/share/talvo-concentration, or $XDG_DATA_HOME/talvo-concentration when XDG_DATA_HOME is set.</source>
        <translation>Plik wyników, PlayerRecords.dat, znajduje się w&#xa0;tym samym katalogu co plik ustawień, a&#xa0;więc obok pliku wykonywalnego programu, gdy gra działa z&#xa0;folderu, w&#xa0;którym ją zbudowano, a&#xa0;w&#xa0;zainstalowanej grze w&#xa0;folderze danych użytkownika, czyli w&#xa0;~/.local/share/talvo-concentration lub, jeśli ustawiono XDG_DATA_HOME, w&#xa0;$XDG_DATA_HOME/talvo-concentration.</translation>
    </message>
    <message>
        <source>Player 1 can play against the computer, which plays at one of five skill levels:</source>
        <translation>Gracz 1 może grać z&#xa0;komputerem na jednym z&#xa0;pięciu poziomów:</translation>
    </message>
    <message>
        <source>On its turn the computer first looks among its memorized values for a pair. Failing that, it picks a random square from the squares still in play whose values it does not know, and looks in its memory for that square&apos;s partner; failing that too, it picks a second unknown square.</source>
        <translation>W&#xa0;swojej kolejce komputer najpierw szuka pary wśród zapamiętanych wartości. Jeśli jej nie znajdzie, wybiera losowo jedno z&#xa0;pól wciąż w&#xa0;grze, których wartości nie zna, i&#xa0;szuka w&#xa0;pamięci pola do pary z&#xa0;nim; jeśli i&#xa0;tego nie znajdzie, wybiera drugie nieznane pole.</translation>
    </message>
    <message>
        <source>Squares the computer chooses at random show the default grey text; squares chosen from memory show red text.</source>
        <translation>Pola, które komputer wybiera losowo, mają domyślny szary tekst, a&#xa0;pola wybrane z&#xa0;pamięci – czerwony.</translation>
    </message>
    <message>
        <source>At Easy, Medium and Difficult the computer remembers only 10 %, 25 % and 50 % of the squares it sees. The share is fixed for each level, but which squares are remembered is left to chance and differs from game to game.</source>
        <translation>Na poziomach Łatwy, Średni i&#xa0;Trudny komputer pamięta tylko 10%, 25% i&#xa0;50% widzianych pól. Ten odsetek jest stały dla każdego poziomu, ale o&#xa0;tym, które pola zapamięta, decyduje przypadek, więc w&#xa0;każdej grze jest inaczej.</translation>
    </message>
    <message>
        <source>Unknown squares are chosen at random, in a pattern that differs from game to game, so that the computer plays more like a person.</source>
        <translation>Nieznane pola są wybierane losowo, w&#xa0;każdej grze w&#xa0;innej kolejności, aby komputer grał bardziej jak człowiek.</translation>
    </message>
    <message>
        <source>View...Cheat Mode (F12) reveals every value. A pair matched while cheat mode is on has its values hidden and its background greyed, but switching cheat mode off and on again shows the values of the matched squares as well.</source>
        <translation>Widok...Tryb oszusta (F12) odsłania wszystkie wartości. Para trafiona przy włączonym trybie oszusta ma ukryte wartości i&#xa0;szare tło, ale wyłączenie i&#xa0;ponowne włączenie trybu oszusta pokazuje także wartości trafionych pól.</translation>
    </message>
    <message>
        <source>Against the computer, a square still in play whose value the computer has memorized shows red text; the other squares in play show grey text.</source>
        <translation>W&#xa0;grze z&#xa0;komputerem pole wciąż w&#xa0;grze, którego wartość komputer zapamiętał, ma czerwony tekst, a&#xa0;pozostałe pola w&#xa0;grze – szary.</translation>
    </message>
    <message>
        <source>Cheat mode is most fun against the computer at Easy, Medium or Difficult: you can watch which squares it memorizes (red) and which it forgets, and whether it picks from memory or at random.</source>
        <translation>Tryb oszusta daje najwięcej frajdy w&#xa0;grze z&#xa0;komputerem na poziomie Łatwy, Średni lub Trudny: widać, które pola komputer zapamiętuje (czerwone), a&#xa0;które zapomina, i&#xa0;czy wybiera z&#xa0;pamięci, czy losowo.</translation>
    </message>
    <message>
        <source>Cheat mode is also a way to look over the board after a win or a tie: declining the new game on the pop-up that announces a winner, a tie or an empty grid keeps the board, and cheat mode then shows every value.</source>
        <translation>Tryb oszusta pozwala też obejrzeć planszę po wygranej lub remisie: jeśli w&#xa0;okienku, które ogłasza zwycięzcę, remis lub pustą planszę, nie wybierzesz nowej gry, plansza zostaje, a&#xa0;tryb oszusta pokazuje wtedy wszystkie wartości.</translation>
    </message>
    <message>
        <source>Whether the computer memorizes a square is decided when the square is chosen, but its text turns red only when the computer&apos;s turn ends, as the player clicks &apos;OK&apos; on the &apos;Match = No&apos; pop-up. In cheat mode this shows whether the computer took its pair from memory or at random.</source>
        <translation>To, czy komputer zapamięta pole, rozstrzyga się w&#xa0;chwili jego wyboru, ale tekst pola robi się czerwony dopiero po zakończeniu kolejki komputera, gdy gracz kliknie „OK” w&#xa0;okienku „Trafienie = Nie”. W&#xa0;trybie oszusta widać dzięki temu, czy komputer wziął parę z&#xa0;pamięci, czy losowo.</translation>
    </message>
    <message>
        <source>Squares out of play are disabled: their values are hidden and their background is grey. Cheat mode shows their values again, but a disabled square always draws its text grey, so memorized squares among them cannot be told apart; only squares still in play show red.</source>
        <translation>Pola poza grą są nieaktywne: ich wartości są ukryte, a&#xa0;tło szare. Tryb oszusta znów pokazuje ich wartości, ale nieaktywne pole zawsze ma szary tekst, więc nie da się wśród nich rozpoznać pól zapamiętanych; na czerwono są tylko pola wciąż w&#xa0;grze.</translation>
    </message>
    <message>
        <source>These notes speak of the 8 X 8 grid, but everything in them holds for every grid size. &apos;Square&apos; and &apos;card&apos; mean the same thing here.</source>
        <translation>Te uwagi mówią o&#xa0;planszy 8 X 8, ale wszystko w&#xa0;nich odnosi się do każdego rozmiaru planszy. „Pole” i&#xa0;„karta” znaczą tu to samo.</translation>
    </message>
    <message>
        <source>1) Assigning Random Numbers to the 8 X 8 Grid of Squares</source>
        <translation>1) Losowe przydzielanie liczb polom planszy 8 X 8</translation>
    </message>
    <message>
        <source>Two arrays and one variable deal the deck:</source>
        <translation>Talię rozdają dwie tablice i&#xa0;jedna zmienna:</translation>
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
        <translation>intCardDeck ma 64 elementy z&#xa0;liczbami od 1 do 32, a&#xa0;potem jeszcze raz od 1 do 32.</translation>
    </message>
    <message>
        <source>First card: intRemainingDeckSize is set to 64. A random number from 1 to 64 picks an element of intCardDeck, whose value goes to element 64 of mintDealtCards; the picked element is then overwritten with element 64, and intRemainingDeckSize drops to 63.</source>
        <translation>Pierwsza karta: intRemainingDeckSize dostaje wartość 64. Losowa liczba od 1 do 64 wskazuje element intCardDeck, którego wartość trafia do elementu 64 tablicy mintDealtCards; wskazany element zostaje następnie nadpisany elementem 64, a&#xa0;intRemainingDeckSize spada do 63.</translation>
    </message>
    <message>
        <source>Second card: a random number from 1 to 63 picks one of the first 63 elements. Its value goes to element 63 of mintDealtCards, the picked element takes the value of element 63, and the deck size drops to 62.</source>
        <translation>Druga karta: losowa liczba od 1 do 63 wskazuje jeden z&#xa0;pierwszych 63 elementów. Jego wartość trafia do elementu 63 tablicy mintDealtCards, wskazany element przejmuje wartość elementu 63, a&#xa0;rozmiar talii spada do 62.</translation>
    </message>
    <message>
        <source>And so on for every card: each picked element is replaced by the last element of the shrinking deck, until the last card has been dealt.</source>
        <translation>I&#xa0;tak dalej dla każdej karty: każdy wskazany element zostaje zastąpiony ostatnim elementem kurczącej się talii, aż zostanie rozdana ostatnia karta.</translation>
    </message>
    <message>
        <source>2) Playing Against the Computer</source>
        <translation>2) Gra z komputerem</translation>
    </message>
    <message>
        <source>In computer mode two arrays and one variable keep track of the cards in play:</source>
        <translation>W&#xa0;grze z&#xa0;komputerem karty w&#xa0;grze śledzą dwie tablice i&#xa0;jedna zmienna:</translation>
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
        <translation>Każdy element mintComputerMemorizedCards jest w&#xa0;jednym z&#xa0;trzech stanów:</translation>
    </message>
    <message>
        <source>       -1             Card is out of play</source>
        <translation>       -1             Karta jest poza grą</translation>
    </message>
    <message>
        <source>        0             Card&apos;s value has not been memorized by the computer</source>
        <translation>        0             Komputer nie zapamiętał wartości karty</translation>
    </message>
    <message>
        <source>        1, ... , 32 Card&apos;s value has been memorized by the computer and remains in play</source>
        <translation>        1, ... , 32 Komputer zapamiętał wartość karty, a&#xa0;karta jest wciąż w&#xa0;grze</translation>
    </message>
    <message>
        <source>Whenever either player selects a card, a random number from 0 up to (but not including) 1 is compared with the rate of the skill level. If it is smaller, the card&apos;s value is stored in the card&apos;s element; otherwise the element stays 0. A card that is matched and taken out of play gets -1.</source>
        <translation>Za każdym razem, gdy któryś z&#xa0;graczy wybiera kartę, losowa liczba od 0 do 1 (bez 1) jest porównywana ze współczynnikiem poziomu. Jeśli jest mniejsza, wartość karty zostaje zapisana w&#xa0;jej elemencie; w&#xa0;przeciwnym razie element pozostaje równy 0. Karta trafiona i&#xa0;zdjęta z&#xa0;gry dostaje -1.</translation>
    </message>
    <message>
        <source>On its turn the computer first searches mintComputerMemorizedCards for a pair and takes it if there is one; otherwise it picks at random from the unknown cards listed in mintUnknownCardsLocation.</source>
        <translation>W&#xa0;swojej kolejce komputer najpierw szuka pary w&#xa0;mintComputerMemorizedCards i&#xa0;bierze ją, jeśli jakaś jest; w&#xa0;przeciwnym razie wybiera losowo spośród nieznanych kart wymienionych w&#xa0;mintUnknownCardsLocation.</translation>
    </message>
    <message>
        <source>mintUnknownCardsLocation is a lookup table of the cards in play whose values the computer has not memorized. Every new game sets it to:</source>
        <translation>mintUnknownCardsLocation to tablica wyszukiwania kart w&#xa0;grze, których wartości komputer nie zapamiętał. Każda nowa gra ustawia ją tak:</translation>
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
        <translation>a&#xa0;mintUnknownCardsCount dostaje wartość początkową 64.</translation>
    </message>
    <message>
        <source>Worked example: when card 7 is the first card to be memorized or taken out of play, element 7 is made to point to the card that the last element points to, and the count drops from 64 to 63, so the next random pick draws from 1 to 63.</source>
        <translation>Przykład: gdy karta 7 jako pierwsza zostaje zapamiętana lub zdjęta z&#xa0;gry, element 7 zaczyna wskazywać kartę, którą wskazuje ostatni element, a&#xa0;licznik spada z&#xa0;64 do 63, więc następne losowanie odbywa się z&#xa0;zakresu od 1 do 63.</translation>
    </message>
    <message>
        <source>A second card, say 24, is handled the same way with element 63, which leaves 62 unknown cards.</source>
        <translation>Druga karta, np. 24, jest obsługiwana tak samo z&#xa0;elementem 63, co zostawia 62 nieznane karty.</translation>
    </message>
    <message>
        <source>Once elements no longer point to their own cards, removing card i first searches elements 1 to the count for the one that points to card i, and only then moves the last counted element into it.</source>
        <translation>Gdy elementy przestają wskazywać własne karty, usuwanie karty&#xa0;i najpierw przeszukuje elementy od 1 do wartości licznika, aby znaleźć ten, który wskazuje kartę i, i&#xa0;dopiero potem przenosi do niego ostatni liczony element.</translation>
    </message>
    <message>
        <source>A random unknown card is therefore always the element at a random position from 1 to the count.</source>
        <translation>Losowa nieznana karta to zatem zawsze element na losowej pozycji od 1 do wartości licznika.</translation>
    </message>
    <message>
        <source>3) Player Data Array Access</source>
        <translation>3) Dostęp do tablic z&#xa0;danymi graczy</translation>
    </message>
    <message>
        <source>The data of the two players sit in variable and control arrays that are reached through the Boolean gblnPlayer1: True (-1) for player 1 and False (0) for player 2.</source>
        <translation>Dane obu graczy leżą w&#xa0;tablicach zmiennych i&#xa0;kontrolek, do których sięga się przez zmienną logiczną gblnPlayer1: True (-1) dla gracza 1 i&#xa0;False (0) dla gracza 2.</translation>
    </message>
    <message>
        <source>Control arrays cannot have negative indices, so the index used is the negated flag: lblWinPlayer(-gblnPlayer1) is element 1 for player 1 and element 0 for player 2, and every two-element player array is reached the same way.</source>
        <translation>Tablice kontrolek nie mogą mieć ujemnych indeksów, więc indeksem jest zanegowana flaga: lblWinPlayer(-gblnPlayer1) to element 1 dla gracza 1 i&#xa0;element 0 dla gracza 2; tak samo sięga się do każdej dwuelementowej tablicy graczy.</translation>
    </message>
    <message>
        <source>The procedure SwitchPlayer changes players by toggling gblnPlayer1.</source>
        <translation>Procedura SwitchPlayer zmienia gracza, przełączając gblnPlayer1.</translation>
    </message>
    <message>
        <source>An enumerated type could have served instead of the Boolean.</source>
        <translation>Zamiast zmiennej logicznej mógłby posłużyć typ wyliczeniowy.</translation>
    </message>
    <message>
        <source>4) Control Arrays</source>
        <translation>4) Tablice kontrolek</translation>
    </message>
    <message>
        <source>       lblCard()</source>
        <translation>       lblCard()</translation>
    </message>
    <message>
        <source>       A 64 element label array laid out as an 8 X 8 grid; the caption of lblCard(i) is the value of mintDealtCards(i), and a click on any square passes its index to one click handler.</source>
        <translation>       Tablica 64 etykiet ułożonych w&#xa0;planszę 8 X 8; napis lblCard(i) to wartość mintDealtCards(i), a&#xa0;kliknięcie dowolnego pola przekazuje jego indeks do jednej procedury obsługi kliknięć.</translation>
    </message>
    <message>
        <source>       lblNamePlayer()</source>
        <translation>       lblNamePlayer()</translation>
    </message>
    <message>
        <source>       A 2 element label array which displays the names of the two players.</source>
        <translation>       Tablica 2 etykiet, które pokazują imiona obu graczy.</translation>
    </message>
    <message>
        <source>       lblMatchesPlayer()</source>
        <translation>       lblMatchesPlayer()</translation>
    </message>
    <message>
        <source>       A 2 element label array which displays how many matches (points) the players have accumulated.</source>
        <translation>       Tablica 2 etykiet, które pokazują, ile trafień (punktów) zebrali gracze.</translation>
    </message>
    <message>
        <source>       lblMovesPlayer()</source>
        <translation>       lblMovesPlayer()</translation>
    </message>
    <message>
        <source>       A 2 element label array which displays how many moves each player has made.</source>
        <translation>       Tablica 2 etykiet, które pokazują, ile ruchów wykonał każdy z&#xa0;graczy.</translation>
    </message>
    <message>
        <source>       lblWinPlayer()</source>
        <translation>       lblWinPlayer()</translation>
    </message>
    <message>
        <source>       A 2 element label array which displays how many wins each player has acquired.</source>
        <translation>       Tablica 2 etykiet, które pokazują, ile wygranych ma każdy z&#xa0;graczy.</translation>
    </message>
    <message>
        <source>       lblLossPlayer()</source>
        <translation>       lblLossPlayer()</translation>
    </message>
    <message>
        <source>       A 2 element label array which displays how many losses each player has acquired.</source>
        <translation>       Tablica 2 etykiet, które pokazują, ile przegranych ma każdy z&#xa0;graczy.</translation>
    </message>
    <message>
        <source>       lblTiePlayer()</source>
        <translation>       lblTiePlayer()</translation>
    </message>
    <message>
        <source>       A 2 element label array which displays how many ties each player has acquired.</source>
        <translation>       Tablica 2 etykiet, które pokazują, ile remisów ma każdy z&#xa0;graczy.</translation>
    </message>
    <message>
        <source>       lblPlayerTurn()</source>
        <translation>       lblPlayerTurn()</translation>
    </message>
    <message>
        <source>       A 2 element label array which displays who&apos;s turn it is.</source>
        <translation>       Tablica 2 etykiet, które pokazują, czyja jest kolej.</translation>
    </message>
    <message>
        <source>       optCardsPerRow()</source>
        <translation>       optCardsPerRow()</translation>
    </message>
    <message>
        <source>       A group of option buttons for selecting the grid size.</source>
        <translation>       Grupa przycisków opcji do wyboru rozmiaru planszy.</translation>
    </message>
    <message>
        <source>       optComputerSkillLevel()</source>
        <translation>       optComputerSkillLevel()</translation>
    </message>
    <message>
        <source>       A group of option buttons for selecting the computer&apos;s skill level.</source>
        <translation>       Grupa przycisków opcji do wyboru poziomu komputera.</translation>
    </message>
    <message>
        <source>       cboPlayer()</source>
        <translation>       cboPlayer()</translation>
    </message>
    <message>
        <source>       A pair of dropdown combo boxes for selecting two human player names.</source>
        <translation>       Dwa rozwijane pola kombi do wyboru imion dwóch graczy-ludzi.</translation>
    </message>
    <message>
        <source>Rules of Concentration</source>
        <translation>Zasady gry</translation>
    </message>
    <message>
        <source>RULES OF CONCENTRATION</source>
        <translation>ZASADY GRY</translation>
    </message>
    <message>
        <source>Playing Concentration</source>
        <translation>Jak grać</translation>
    </message>
    <message>
        <source>PLAYING CONCENTRATION</source>
        <translation>JAK GRAĆ</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funkcje</translation>
    </message>
    <message>
        <source>FEATURES</source>
        <translation>FUNKCJE</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <translation>OPCJE</translation>
    </message>
    <message>
        <source>Grid Size</source>
        <translation>Rozmiar planszy</translation>
    </message>
    <message>
        <source>GRID SIZE</source>
        <translation>ROZMIAR PLANSZY</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>STATISTICS</source>
        <translation>STATYSTYKI</translation>
    </message>
    <message>
        <source>Computer Mode</source>
        <translation>Gra z komputerem</translation>
    </message>
    <message>
        <source>COMPUTER MODE</source>
        <translation>GRA Z KOMPUTEREM</translation>
    </message>
    <message>
        <source>Cheat Mode</source>
        <translation>Tryb oszusta</translation>
    </message>
    <message>
        <source>CHEAT MODE</source>
        <translation>TRYB OSZUSTA</translation>
    </message>
    <message>
        <source>Mode Interactions</source>
        <translation>Tryb oszusta a komputer</translation>
    </message>
    <message>
        <source>INTERACTION OF CHEAT MODE AND COMPUTER PLAY MODE</source>
        <translation>TRYB OSZUSTA A KOMPUTER</translation>
    </message>
    <message>
        <source>Programming Notes</source>
        <translation>Dla programistów</translation>
    </message>
    <message>
        <source>PROGRAMMING</source>
        <translation>DLA PROGRAMISTÓW</translation>
    </message>
    <message>
        <source>CONCENTRATION  HELP  FILE</source>
        <translation>CONCENTRATION  –  POMOC</translation>
    </message>
    <message>
        <source>Please select a subject by clicking on a topic in the left column.</source>
        <translation>Wybierz temat, klikając go w&#xa0;lewej kolumnie.</translation>
    </message>
</context>
<context>
    <name>MenuItemAccessible</name>
    <message>
        <source>not checked</source>
        <translation>niezaznaczone</translation>
    </message>
</context>
<context>
    <name>NameCheck</name>
    <message>
        <source>Please select or enter a new name.</source>
        <translation>Wybierz imię lub wpisz nowe.</translation>
    </message>
    <message>
        <source>Missing Name</source>
        <translation>Brak imienia</translation>
    </message>
    <message>
        <source>Human player can not use &apos;Computer&apos; name.</source>
        <translation>Człowiek nie może używać imienia „Computer”.</translation>
    </message>
    <message>
        <source>Illegal Name</source>
        <translation>Niedozwolone imię</translation>
    </message>
    <message>
        <source>Player %1 can&apos;t be &apos;Anonymous %2&apos;.</source>
        <translation>Gracz %1 nie może nazywać się „Anonymous %2”.</translation>
    </message>
    <message>
        <source>Players can&apos;t have the same name.</source>
        <translation>Gracze nie mogą mieć tego samego imienia.</translation>
    </message>
    <message>
        <source>Duplicate Names</source>
        <translation>Powtórzone imiona</translation>
    </message>
</context>
<context>
    <name>ResultPopup</name>
    <message>
        <source>Congratulations, %1, you have a match!</source>
        <translation>Gratulacje, %1, masz trafienie!</translation>
    </message>
    <message>
        <source>Sorry, %1, no match.</source>
        <translation>Niestety, %1, pudło.</translation>
    </message>
    <message numerus="yes">
        <source>%1, you win with %2 matches!</source>
        <translation>
            <numerusform>%1, wygrywasz – masz %2 trafienie!</numerusform>
            <numerusform>%1, wygrywasz – masz %2 trafienia!</numerusform>
            <numerusform>%1, wygrywasz – masz %2 trafień!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It&apos;s a tie, with %1 matches each.</source>
        <translation>
            <numerusform>Remis: każdy ma po %1 trafieniu.</numerusform>
            <numerusform>Remis: każdy ma po %1 trafienia.</numerusform>
            <numerusform>Remis: każdy ma po %1 trafień.</numerusform>
        </translation>
    </message>
    <message>
        <source>There are no more squares left to select.</source>
        <translation>Nie ma już pól do wybrania.</translation>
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
        <translation>8 pól</translation>
    </message>
    <message>
        <source>&amp;4 X 4</source>
        <translation>&amp;4 X 4</translation>
    </message>
    <message>
        <source>16 squares</source>
        <translation>16 pól</translation>
    </message>
    <message>
        <source>&amp;5 X 5</source>
        <translation>&amp;5 X 5</translation>
    </message>
    <message>
        <source>24 squares</source>
        <translation>24 pola</translation>
    </message>
    <message>
        <source>&amp;6 X 6</source>
        <translation>&amp;6 X 6</translation>
    </message>
    <message>
        <source>36 squares</source>
        <translation>36 pól</translation>
    </message>
    <message>
        <source>&amp;7 X 7</source>
        <translation>&amp;7 X 7</translation>
    </message>
    <message>
        <source>48 squares</source>
        <translation>48 pól</translation>
    </message>
    <message>
        <source>&amp;8 X 8</source>
        <translation>&amp;8 X 8</translation>
    </message>
    <message>
        <source>64 squares</source>
        <translation>64 pola</translation>
    </message>
    <message>
        <source>&amp;Amnestic</source>
        <translation>A&amp;mnezja</translation>
    </message>
    <message>
        <source>Computer remembers 0% of viewed squares.</source>
        <translation>Komputer pamięta 0% widzianych pól.</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>Łat&amp;wy</translation>
    </message>
    <message>
        <source>Computer remembers 10% of viewed squares.</source>
        <translation>Komputer pamięta 10% widzianych pól.</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>Śr&amp;edni</translation>
    </message>
    <message>
        <source>Computer remembers 25% of viewed squares.</source>
        <translation>Komputer pamięta 25% widzianych pól.</translation>
    </message>
    <message>
        <source>&amp;Difficult</source>
        <translation>&amp;Trudny</translation>
    </message>
    <message>
        <source>Computer remembers 50% of viewed squares.</source>
        <translation>Komputer pamięta 50% widzianych pól.</translation>
    </message>
    <message>
        <source>&amp;Savant</source>
        <translation>Ge&amp;niusz</translation>
    </message>
    <message>
        <source>Computer remembers 100% of viewed squares.</source>
        <translation>Komputer pamięta 100% widzianych pól.</translation>
    </message>
    <message>
        <source>Human vs. &amp;Computer</source>
        <translation>Gracz vs. &amp;komputer</translation>
    </message>
    <message>
        <source>Computer will first seach for a matched pair among memorized square(s), then select fresh square(s) at random if necessary.</source>
        <translation>Komputer najpierw szuka pary wśród zapamiętanych pól, a w razie potrzeby losowo wybiera nowe pola.</translation>
    </message>
    <message>
        <source>Human vs. &amp;Human</source>
        <translation>Gracz vs. &amp;gracz</translation>
    </message>
    <message>
        <source>Two people take turns selecting pairs of squares.</source>
        <translation>Dwie osoby na zmianę wybierają pary pól.</translation>
    </message>
    <message>
        <source>Computer Skill Level</source>
        <translation>Poziom komputera</translation>
    </message>
    <message>
        <source>Grid Size</source>
        <translation>Rozmiar planszy</translation>
    </message>
</context>
<context>
    <name>SkillLevel</name>
    <message>
        <source>(Amnestic)</source>
        <translation>(Amnezja)</translation>
    </message>
    <message>
        <source>Computer remembers 0% of viewed cards.</source>
        <translation>Komputer pamięta 0% widzianych pól.</translation>
    </message>
    <message>
        <source>(Easy)</source>
        <translation>(Łatwy)</translation>
    </message>
    <message>
        <source>Computer remembers 10% of viewed cards.</source>
        <translation>Komputer pamięta 10% widzianych pól.</translation>
    </message>
    <message>
        <source>(Medium)</source>
        <translation>(Średni)</translation>
    </message>
    <message>
        <source>Computer remembers 25% of viewed cards.</source>
        <translation>Komputer pamięta 25% widzianych pól.</translation>
    </message>
    <message>
        <source>(Difficult)</source>
        <translation>(Trudny)</translation>
    </message>
    <message>
        <source>Computer remembers 50% of viewed cards.</source>
        <translation>Komputer pamięta 50% widzianych pól.</translation>
    </message>
    <message>
        <source>(Savant)</source>
        <translation>(Geniusz)</translation>
    </message>
    <message>
        <source>Computer remembers 100% of viewed cards.</source>
        <translation>Komputer pamięta 100% widzianych pól.</translation>
    </message>
</context>
<context>
    <name>StartApplication</name>
    <message>
        <source>Talvo Concentration needs a graphical session (an X11 or Wayland display): DISPLAY and WAYLAND_DISPLAY are not set.</source>
        <translation>Talvo Concentration potrzebuje sesji graficznej (ekranu X11 lub Wayland): zmienne DISPLAY i WAYLAND_DISPLAY nie są ustawione.</translation>
    </message>
    <message>
        <source>Talvo Concentration needs a graphical session (an X11 or Wayland display): the window system could not be reached.</source>
        <translation>Talvo Concentration potrzebuje sesji graficznej (ekranu X11 lub Wayland): nie udało się połączyć z systemem okien.</translation>
    </message>
    <message>
        <source>Talvo Concentration needs a graphical session (an X11 or Wayland display): this Wayland session offers no X server (XWayland), and Qt&apos;s Wayland plug-in (Debian package qt6-wayland) is not installed.</source>
        <translation>Talvo Concentration potrzebuje sesji graficznej (ekranu X11 lub Wayland): ta sesja Wayland nie udostępnia serwera X (XWayland), a wtyczka Wayland dla Qt (pakiet Debiana qt6-wayland) nie jest zainstalowana.</translation>
    </message>
</context>
<context>
    <name>StatisticsTable</name>
    <message>
        <source>Name</source>
        <translation>Gracz</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Wygr.</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Przegr.</translation>
    </message>
    <message>
        <source>Tie</source>
        <translation>Remisy</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>Śr.</translation>
    </message>
    <message>
        <source>Last Game Date</source>
        <translation>Ostatnia gra</translation>
    </message>
    <message>
        <source>%1: wins %2, losses %3, ties %4, average %5.</source>
        <translation>%1: wygrane %2, przegrane %3, remisy %4, średnia %5.</translation>
    </message>
    <message>
        <source>%1: wins %2, losses %3, ties %4, average %5, last game %6.</source>
        <translation>%1: wygrane %2, przegrane %3, remisy %4, średnia %5, ostatnia gra %6.</translation>
    </message>
</context>
<context>
    <name>talvo::NameComboBox</name>
    <message>
        <source>A player&apos;s name cannot hold this character.</source>
        <translation>Imię gracza nie może zawierać tego znaku.</translation>
    </message>
</context>
<context>
    <name>talvo::ResultPopupDialog</name>
    <message>
        <source>Purple, because the primary colors Red and Blue combine to make Magenta.</source>
        <translation>Fioletowy, bo barwy podstawowe, czerwona i niebieska, dają razem magentę.</translation>
    </message>
    <message>
        <source> Match = Yes</source>
        <translation> Trafienie = Tak</translation>
    </message>
    <message>
        <source> Match = No</source>
        <translation> Trafienie = Nie</translation>
    </message>
    <message>
        <source> Winner!</source>
        <translation> Zwycięstwo!</translation>
    </message>
    <message>
        <source> It&apos;s a tie.</source>
        <translation> Remis.</translation>
    </message>
    <message>
        <source> No more squares.</source>
        <translation> Nie ma już pól.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Keep Playing</source>
        <translation>&amp;Graj dalej</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nowa gra</translation>
    </message>
</context>
<context>
    <name>talvo::frmAbout</name>
    <message>
        <source> About Talvo Concentration</source>
        <translation> O programie Talvo Concentration</translation>
    </message>
    <message>
        <source>Talvo Concentration</source>
        <translation>Talvo Concentration</translation>
    </message>
    <message>
        <source>Free to play, with no warranty.</source>
        <translation>Gra darmowa, bez żadnej gwarancji.</translation>
    </message>
    <message>
        <source>Thinker logo drawn for Talvo.</source>
        <translation>Logo Myśliciela narysowane dla Talvo.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Wersja: %1</translation>
    </message>
    <message>
        <source>Released: %1</source>
        <translation>Data wydania: %1</translation>
    </message>
    <message>
        <source>Written by the Talvo Concentration team</source>
        <translation>Autorzy: zespół Talvo Concentration</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>How the About box writes the release day, in the date format of Qt&apos;s QLocale::toString (d day, MMMM month name, yyyy year); the month&apos;s name comes from the language.</extracomment>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>No web browser could be started to open the web site:

%1</source>
        <translation>Nie udało się uruchomić przeglądarki, aby otworzyć stronę:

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
        <translation>Gracz 1</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Trafienia</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Ruchy</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>L</source>
        <translation>P</translation>
    </message>
    <message>
        <source>T</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Win, Loss &amp; Tie for current pair of players.</source>
        <translation>Wygrane, przegrane i&#xa0;remisy obecnej pary graczy.</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Gracz 2</translation>
    </message>
    <message>
        <source>Player&apos;s Turn</source>
        <translation>Kolej gracza</translation>
    </message>
    <message>
        <source>Matches of %1</source>
        <translation>Trafienia gracza %1</translation>
    </message>
    <message>
        <source>Moves of %1</source>
        <translation>Ruchy gracza %1</translation>
    </message>
    <message>
        <source>Wins of %1</source>
        <translation>Wygrane gracza %1</translation>
    </message>
    <message>
        <source>Losses of %1</source>
        <translation>Przegrane gracza %1</translation>
    </message>
    <message>
        <source>Ties of %1</source>
        <translation>Remisy gracza %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;New Game...</source>
        <translation>&amp;Nowa gra...</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opcje...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drukuj</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Statystyki...</translation>
    </message>
    <message>
        <source>Cheat &amp;Mode</source>
        <translation>&amp;Tryb oszusta</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>&amp;Spis treści...</translation>
    </message>
    <message>
        <source>&amp;About Concentration...</source>
        <translation>&amp;O programie Concentration...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystko</translation>
    </message>
    <message>
        <source>Help &amp;Contents...</source>
        <translation>Spis treści &amp;pomocy...</translation>
    </message>
    <message>
        <source>The player records can no longer be saved.

Records, statistics and the Options dialog are switched off until Concentration is started again.</source>
        <translation>Nie można już zapisywać wyników graczy.

Wyniki, statystyki i&#xa0;okno Opcje pozostaną wyłączone do ponownego uruchomienia Concentration.</translation>
    </message>
    <message>
        <source>Player Records</source>
        <translation>Wyniki graczy</translation>
    </message>
    <message>
        <source>Do you really want to print?          </source>
        <translation>Czy na pewno chcesz drukować?          </translation>
    </message>
    <message>
        <source>Print ?</source>
        <translation>Drukować?</translation>
    </message>
    <message>
        <source> Do you really want to quit Concentration?     </source>
        <translation> Czy na pewno chcesz zakończyć Concentration?     </translation>
    </message>
    <message>
        <source>Quit Concentration?</source>
        <translation>Zakończyć Concentration?</translation>
    </message>
</context>
<context>
    <name>talvo::frmHelp</name>
    <message>
        <source> Help - Talvo Concentration</source>
        <translation> Pomoc - Talvo Concentration</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
</context>
<context>
    <name>talvo::frmNewGame</name>
    <message>
        <source> New Game</source>
        <translation> Nowa gra</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Gracz 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Gracz 2</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>&amp;Anuluj</translation>
    </message>
</context>
<context>
    <name>talvo::frmOptions</name>
    <message>
        <source> Options</source>
        <translation> Opcje</translation>
    </message>
    <message>
        <source>Default Start Up Settings</source>
        <translation>Ustawienia startowe</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>&amp;Anuluj</translation>
    </message>
</context>
<context>
    <name>talvo::frmStatistics</name>
    <message>
        <source> Statistics</source>
        <translation> Statystyki</translation>
    </message>
    <message>
        <source>Sorry, there are no player statistics available.

Player records are kept only if Concentration is run from a rewritable disk such as a hard drive or floppy disk.

This game session was probably started from a CDROM or some other write protected disk , which does not permit the storing of a player record file.</source>
        <translation>Niestety, statystyki graczy są niedostępne.

Wyniki graczy są zapisywane tylko wtedy, gdy Concentration działa z&#xa0;zapisywalnego dysku, np.&#xa0;z&#xa0;dysku twardego lub dyskietki.

Tę grę uruchomiono prawdopodobnie z&#xa0;płyty CD lub innego dysku chronionego przed zapisem, na którym nie da się zapisać pliku wyników.</translation>
    </message>
    <message>
        <source>Click &apos;Update&apos; or F12 to view the latest records.
Click in each column to sort the records.

Click &apos;Reset&apos; to reset the three default player&apos;s
Win | Loss | Tie scores to 0 | 0 | 0 , and delete all the custom name records. See Help (F1).</source>
        <translation>„Odśwież” lub F12 pokazuje najnowsze wyniki.
Kliknięcie kolumny sortuje wyniki.

„Wyzeruj” zeruje wyniki trzech stałych graczy
(W | P | R = 0 | 0 | 0) i&#xa0;usuwa wyniki pozostałych graczy. Zobacz Pomoc (F1).</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Wyniki</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Gracz</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Wygrane</translation>
    </message>
    <message>
        <source>Losses</source>
        <translation>Przegrane</translation>
    </message>
    <message>
        <source>Ties</source>
        <translation>Remisy</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>Last game date</source>
        <translation>Data ostatniej gry</translation>
    </message>
    <message>
        <source>Sorts the records by this column.</source>
        <translation>Sortuje wyniki według tej kolumny.</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Odśwież</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Wyzeruj</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>Sorted by %1.</source>
        <translation>Posortowano według kolumny %1.</translation>
    </message>
    <message>
        <source>WARNING:

This will reset the computer&apos;s record and delete the records for all other players.

Do you really want to delete all the player records?
</source>
        <translation>UWAGA:

Wyniki komputera zostaną wyzerowane, a&#xa0;wyniki wszystkich pozostałych graczy usunięte.

Czy na pewno chcesz usunąć wszystkie wyniki graczy?
</translation>
    </message>
    <message>
        <source>Delete All Records</source>
        <translation>Usuń wszystkie wyniki</translation>
    </message>
</context>
</TS>
