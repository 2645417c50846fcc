<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BoardLook</name>
    <message>
        <source>Please select File...New Game (F5)</source>
        <translation>Wähle Datei...Neues Spiel (F5)</translation>
    </message>
    <message>
        <source>(Skill Level)</source>
        <translation>(Spielstärke)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>BoardSpeech</name>
    <message>
        <source>Row %1, column %2: %3</source>
        <translation>Reihe %1, Spalte %2: %3</translation>
    </message>
    <message>
        <source>Row %1, column %2, face down, cheat mode shows %3</source>
        <translation>Reihe %1, Spalte %2, verdeckt, der Schummelmodus zeigt %3</translation>
    </message>
    <message>
        <source>Row %1, column %2, face down</source>
        <translation>Reihe %1, Spalte %2, verdeckt</translation>
    </message>
    <message>
        <source>Row %1, column %2, taken, cheat mode shows %3</source>
        <translation>Reihe %1, Spalte %2, abgeräumt, der Schummelmodus zeigt %3</translation>
    </message>
    <message>
        <source>Row %1, column %2, taken</source>
        <translation>Reihe %1, Spalte %2, abgeräumt</translation>
    </message>
    <message>
        <source>Its number is red.</source>
        <translation>Die Zahl ist rot.</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3.</source>
        <translation>Reihe %1, Spalte %2: %3.</translation>
    </message>
    <message>
        <source>%1 turned up row %2, column %3: %4, and row %5, column %6: %7.</source>
        <translation>%1 hat Reihe %2, Spalte %3 aufgedeckt: %4, und Reihe %5, Spalte %6: %7.</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <translation>%1 ist am Zug.</translation>
    </message>
    <message>
        <source>Both squares are face down again.</source>
        <translation>Beide Felder sind wieder verdeckt.</translation>
    </message>
    <message>
        <source>Both squares are taken.</source>
        <translation>Beide Felder sind abgeräumt.</translation>
    </message>
    <message>
        <source>New game on the %1 X %1 grid.</source>
        <translation>Neues Spiel auf dem Spielfeld %1 X %1.</translation>
    </message>
    <message>
        <source>The arrow keys move over the squares, Space or Enter turns one up, and F8 says the scores.</source>
        <translation>Mit den Pfeiltasten bewegst du dich über die Felder, die Leertaste oder Enter deckt eines auf, und F8 sagt den Spielstand an.</translation>
    </message>
    <message>
        <source>No game is dealt yet: F5 starts a new game.</source>
        <translation>Noch ist kein Spiel ausgeteilt: F5 beginnt ein neues Spiel.</translation>
    </message>
    <message>
        <source>Cheat mode on: every square shows its number.</source>
        <translation>Schummelmodus an: Jedes Feld zeigt seine Zahl.</translation>
    </message>
    <message>
        <source>Cheat mode off.</source>
        <translation>Schummelmodus aus.</translation>
    </message>
    <message>
        <source>%1: matches %2, moves %3, wins %4, losses %5, ties %6.</source>
        <translation>%1: Treffer %2, Züge %3, Siege %4, Niederlagen %5, Unentschieden %6.</translation>
    </message>
</context>
<context>
    <name>HelpTopics</name>
    <message>
        <source>Two players take turns choosing two squares, one at a time. A chosen square turns from cyan to yellow and shows its number. A player who remembers where the partner of the first square lies can choose it; otherwise the second square is a guess.</source>
        <translation>Zwei Spieler decken abwechselnd je zwei Felder auf, eines nach dem anderen. Ein gewähltes Feld wechselt von Türkis zu Gelb und zeigt seine Zahl. Wer sich erinnert, wo das Gegenstück zum ersten Feld liegt, kann es wählen; sonst bleibt beim zweiten Feld nur Raten.</translation>
    </message>
    <message>
        <source>A matching pair scores one point and leaves play: both squares turn from yellow to grey and can no longer be chosen. A pair that does not match turns back to question marks on cyan, and either player may choose those squares again.</source>
        <translation>Ein passendes Paar ist ein Treffer, bringt einen Punkt und scheidet aus dem Spiel aus: Beide Felder wechseln von Gelb zu Grau und können nicht mehr gewählt werden. Ein Paar, das nicht passt, zeigt wieder Fragezeichen auf Türkis, und jeder Spieler darf diese Felder erneut wählen.</translation>
    </message>
    <message>
        <source>On the 8 X 8 grid there are 64 squares and 32 matches. The first player to collect 17 matches wins; when each player has 16, no squares are left and the game is a draw (a tie).</source>
        <translation>Auf dem Spielfeld 8 X 8 gibt es 64 Felder, also 32 Paare. Wer zuerst 17 Treffer sammelt, gewinnt; haben beide Spieler 16, sind keine Felder mehr übrig, und das Spiel endet unentschieden.</translation>
    </message>
    <message>
        <source>A new game can be started at any time with File...New Game... or F5, or with New Game... on the pop-up menu that a right click anywhere on the game opens. The New Game window offers two modes, &apos;Human vs. Human&apos; and &apos;Human vs. Computer&apos;.</source>
        <translation>Ein neues Spiel beginnst du jederzeit mit Datei...Neues Spiel... oder F5 oder mit Neues Spiel... im Kontextmenü, das sich mit einem Rechtsklick irgendwo im Spiel öffnet. Das Fenster Neues Spiel bietet zwei Modi an: „Mensch vs. Mensch“ und „Mensch vs. Computer“.</translation>
    </message>
    <message>
        <source>If playing against the computer, select the desired skill level:</source>
        <translation>Wenn du gegen den Computer spielst, wähle die gewünschte Spielstärke:</translation>
    </message>
    <message>
        <source>       Amnestic:</source>
        <translation>       Zerstreut:</translation>
    </message>
    <message>
        <source>       Computer remembers the value of none of the viewed squares</source>
        <translation>       Der Computer merkt sich keines der gesehenen Felder</translation>
    </message>
    <message>
        <source>       Easy:</source>
        <translation>       Leicht:</translation>
    </message>
    <message>
        <source>       Computer remembers the value of 10% of the viewed squares</source>
        <translation>       Der Computer merkt sich 10 % der gesehenen Felder</translation>
    </message>
    <message>
        <source>       Medium:</source>
        <translation>       Mittel:</translation>
    </message>
    <message>
        <source>       Computer remembers the value of 25% of the viewed squares</source>
        <translation>       Der Computer merkt sich 25 % der gesehenen Felder</translation>
    </message>
    <message>
        <source>       Difficult:</source>
        <translation>       Schwer:</translation>
    </message>
    <message>
        <source>       Computer remembers the value of 50% of the viewed squares</source>
        <translation>       Der Computer merkt sich 50 % der gesehenen Felder</translation>
    </message>
    <message>
        <source>       Savant:</source>
        <translation>       Genie:</translation>
    </message>
    <message>
        <source>       Computer remembers the value of all of the viewed squares</source>
        <translation>       Der Computer merkt sich alle gesehenen Felder</translation>
    </message>
    <message>
        <source>Type the players&apos; names and click OK. Cancel, or the window&apos;s close box, leaves the New Game window without starting a game.</source>
        <translation>Gib die Namen der Spieler ein und klicke auf OK. Mit Abbrechen oder dem Schließknopf des Fensters verlässt du das Fenster Neues Spiel, ohne ein Spiel zu beginnen.</translation>
    </message>
    <message>
        <source>When a name is changed while the game runs from a disk that cannot hold the records file, the win, loss and tie totals of both players start again from zero with the new game. Otherwise the stored records of names already known are fetched and shown on the board.</source>
        <translation>Wird ein Name geändert, während das Spiel von einem Datenträger läuft, der die Spielerdatei nicht aufnehmen kann, beginnen Siege, Niederlagen und Unentschieden beider Spieler mit dem neuen Spiel wieder bei null. Sonst werden die gespeicherten Spielerdaten bekannter Namen geladen und auf dem Spielfeld gezeigt.</translation>
    </message>
    <message>
        <source>To play, click two squares; the same square cannot be chosen twice in one turn. A pop-up then tells whether the two squares match, and the move count goes up by one (and the match count too, for a match). Click OK to go on.</source>
        <translation>Klicke zum Spielen zwei Felder an; dasselbe Feld kann in einem Zug nicht zweimal gewählt werden. Ein Fenster meldet dann, ob die beiden Felder ein Paar sind, und die Zahl der Züge steigt um eins (bei einem Treffer auch die der Treffer). Klicke auf OK, um weiterzuspielen.</translation>
    </message>
    <message>
        <source>When playing against the computer, the computer then chooses its two squares at once, highlights them so that they can be looked over, and announces whether it found a match. Click OK to go on.</source>
        <translation>Beim Spiel gegen den Computer wählt dieser danach sofort seine zwei Felder, hebt sie hervor, damit du sie dir ansehen kannst, und meldet, ob er einen Treffer gefunden hat. Klicke auf OK, um weiterzuspielen.</translation>
    </message>
    <message>
        <source>When a match wins the game while squares are still left, the winner may start a new game or keep playing; when play goes on, a pop-up offers a new game once every square has been used.</source>
        <translation>Entscheidet ein Treffer das Spiel, solange noch Felder übrig sind, kann der Sieger ein neues Spiel beginnen oder weiterspielen; beim Weiterspielen bietet ein Fenster ein neues Spiel an, sobald alle Felder aufgebraucht sind.</translation>
    </message>
    <message>
        <source>To cheat and see every value, choose View...Cheat Mode (F12). Cheat mode can be switched on and off at any time while the game waits for a player to choose a square.</source>
        <translation>Wenn du schummeln und alle Werte sehen willst, wähle Ansicht...Schummelmodus (F12). Der Schummelmodus lässt sich jederzeit ein- und ausschalten, solange das Spiel darauf wartet, dass ein Spieler ein Feld wählt.</translation>
    </message>
    <message>
        <source>1) Variable Grid Size</source>
        <translation>1) Wählbare Spielfeldgröße</translation>
    </message>
    <message>
        <source>Players can choose from six different grid sizes:</source>
        <translation>Die Spieler haben sechs Spielfeldgrößen zur Wahl:</translation>
    </message>
    <message>
        <source>       3 X 3  -    8 squares                     6 X 6  -  36 squares</source>
        <translation>       3 X 3  -    8 Felder                          6 X 6  -  36 Felder</translation>
    </message>
    <message>
        <source>       4 X 4  -  16 squares                     7 X 7  -  48 squares</source>
        <translation>       4 X 4  -  16 Felder                          7 X 7  -  48 Felder</translation>
    </message>
    <message>
        <source>       5 X 5  -  24 squares                     8 X 8  -  64 squares</source>
        <translation>       5 X 5  -  24 Felder                          8 X 8  -  64 Felder</translation>
    </message>
    <message>
        <source>2) Random Number Assignment</source>
        <translation>2) Zufällige Verteilung der Zahlen</translation>
    </message>
    <message>
        <source>Every new game deals the numbers to the squares in a new random order.</source>
        <translation>Jedes neue Spiel verteilt die Zahlen in einer neuen zufälligen Reihenfolge auf die Felder.</translation>
    </message>
    <message>
        <source>3) Random Computer Play Mode</source>
        <translation>3) Zufälliges Spiel des Computers</translation>
    </message>
    <message>
        <source>On its turn the computer first looks among the squares it has memorized for a pair. Failing that, it picks a square at random and looks in its memory for that square&apos;s partner; failing that too, it picks the second square at random.</source>
        <translation>Ist der Computer am Zug, sucht er zuerst unter den gemerkten Feldern nach einem Paar. Findet er keines, wählt er ein Feld zufällig und sucht in seinem Gedächtnis nach dessen Gegenstück; findet er auch das nicht, wählt er das zweite Feld zufällig.</translation>
    </message>
    <message>
        <source>Squares the computer picks at random show the usual grey text; squares it picks from memory show red text.</source>
        <translation>Felder, die der Computer zufällig wählt, zeigen die übliche graue Schrift; Felder aus seinem Gedächtnis zeigen rote Schrift.</translation>
    </message>
    <message>
        <source>4) Variable Computer Skill Level</source>
        <translation>4) Wählbare Spielstärke des Computers</translation>
    </message>
    <message>
        <source>The computer can remember 0, 10, 25, 50 or 100 % of the values turned up in either player&apos;s turns. At the middle levels, which values it keeps is left to chance and differs from game to game.</source>
        <translation>Der Computer kann sich 0, 10, 25, 50 oder 100 % der Werte merken, die in den Zügen beider Spieler aufgedeckt werden. Auf den mittleren Stufen entscheidet der Zufall, welche Werte er behält, und das ist in jedem Spiel anders.</translation>
    </message>
    <message>
        <source>5) Cheat Mode (F12)</source>
        <translation>5) Schummelmodus (F12)</translation>
    </message>
    <message>
        <source>Cheat mode shows or hides all values. Against the computer, the squares still in play that the computer has memorized show red text.</source>
        <translation>Der Schummelmodus zeigt alle Werte oder verbirgt sie wieder. Gegen den Computer zeigen die Felder im Spiel, die sich der Computer gemerkt hat, rote Schrift.</translation>
    </message>
    <message>
        <source>6) Statistics (F9)</source>
        <translation>6) Statistik (F9)</translation>
    </message>
    <message>
        <source>When the game runs from a rewritable disk (not a CD), it keeps win, loss and tie records for up to 15 players and shows them together in a table that sorts by any column you click.</source>
        <translation>Läuft das Spiel von einem beschreibbaren Datenträger (nicht von einer CD), speichert es Siege, Niederlagen und Unentschieden von bis zu 15 Spielern und zeigt sie zusammen in einer Tabelle, die sich per Klick nach jeder Spalte sortieren lässt.</translation>
    </message>
    <message>
        <source>7) Options (CTRL O)</source>
        <translation>7) Optionen (Strg+O)</translation>
    </message>
    <message>
        <source>A default start-up configuration can be stored; it is used each time the program starts and is made of:</source>
        <translation>Starteinstellungen lassen sich speichern; sie gelten bei jedem Programmstart und bestehen aus:</translation>
    </message>
    <message>
        <source>       Grid Size            Computer Mode            Computer Skill Level</source>
        <translation>       Spielfeldgröße      Computermodus      Computer‑Spielstärke</translation>
    </message>
    <message>
        <source>8) New Game Displays Current Settings (F5)</source>
        <translation>8) Neues Spiel zeigt die aktuellen Einstellungen (F5)</translation>
    </message>
    <message>
        <source>The New Game window opens with the current mode and player names. Changes abandoned with Cancel or the close box are discarded, and the current settings appear again the next time the window opens.</source>
        <translation>Das Fenster Neues Spiel öffnet sich mit dem aktuellen Modus und den aktuellen Spielernamen. Verwirfst du Änderungen mit Abbrechen oder dem Schließknopf, erscheinen beim nächsten Öffnen wieder die aktuellen Einstellungen.</translation>
    </message>
    <message>
        <source>9) Help and Statistics Window Position and Size is Retained (F1)</source>
        <translation>9) Hilfe- und Statistikfenster behalten Position und Größe (F1)</translation>
    </message>
    <message>
        <source>A Help or Statistics window that was moved or resized before it was closed opens again at the same place and in the same size.</source>
        <translation>Ein Hilfe- oder Statistikfenster, das vor dem Schließen verschoben oder in der Größe geändert wurde, öffnet sich wieder an derselben Stelle und in derselben Größe.</translation>
    </message>
    <message>
        <source>When the game runs from a writable disk, it keeps a default configuration file that can be changed. Its settings are loaded into the New Game window for the first game after the program starts, and only for that game.</source>
        <translation>Läuft das Spiel von einem beschreibbaren Datenträger, speichert es die Starteinstellungen in einer Datei, die sich ändern lässt. Sie werden für das erste Spiel nach dem Programmstart ins Fenster Neues Spiel übernommen, und nur für dieses.</translation>
    </message>
    <message>
        <source>The Options window opens from File...Options or CTRL O and sets the default grid size, computer mode and computer skill level.</source>
        <translation>Das Fenster Optionen öffnet sich mit Datei...Optionen oder Strg+O und legt die Standardwerte für Spielfeldgröße, Computermodus und Computer-Spielstärke fest.</translation>
    </message>
    <message>
        <source>There are six grid sizes. Every square needs a partner, so the number of squares must be even; the grids with an odd number of rows leave out their centre square.</source>
        <translation>Es gibt sechs Spielfeldgrößen. Jedes Feld braucht ein Gegenstück, also muss die Zahl der Felder gerade sein; Spielfelder mit einer ungeraden Zahl von Reihen lassen das mittlere Feld frei.</translation>
    </message>
    <message>
        <source>       3 X 3  -    8 squares</source>
        <translation>       3 X 3  -    8 Felder</translation>
    </message>
    <message>
        <source>       4 X 4  -  16 squares</source>
        <translation>       4 X 4  -  16 Felder</translation>
    </message>
    <message>
        <source>       5 X 5  -  24 squares</source>
        <translation>       5 X 5  -  24 Felder</translation>
    </message>
    <message>
        <source>       6 X 6  -  36 squares</source>
        <translation>       6 X 6  -  36 Felder</translation>
    </message>
    <message>
        <source>       7 X 7  -  48 squares</source>
        <translation>       7 X 7  -  48 Felder</translation>
    </message>
    <message>
        <source>       8 X 8  -  64 squares</source>
        <translation>       8 X 8  -  64 Felder</translation>
    </message>
    <message>
        <source>When a new game starts (F5), each player picks a name from the list of players or types a new one. Up to 15 different names are stored; when 15 exist and a new name is entered, the name used least recently is deleted to make room.</source>
        <translation>Beim Start eines neuen Spiels (F5) wählt jeder Spieler einen Namen aus der Liste oder gibt einen neuen ein. Bis zu 15 verschiedene Namen werden gespeichert; gibt es schon 15 und kommt ein neuer Name hinzu, wird der am längsten nicht benutzte Name gelöscht.</translation>
    </message>
    <message>
        <source>Three names are never deleted: &apos;Computer&apos;, &apos;Anonymous 1&apos; and &apos;Anonymous 2&apos;. The two anonymous records start again at zero every time the program starts, while the computer&apos;s scores carry over from one run to the next.</source>
        <translation>Drei Namen werden nie gelöscht: „Computer“, „Anonymous 1“ und „Anonymous 2“. Die beiden anonymen Spieler beginnen bei jedem Programmstart wieder bei null, während die Bilanz des Computers von einem Start zum nächsten erhalten bleibt.</translation>
    </message>
    <message>
        <source>Names are put into title case (the first letter of each word a capital), so that names differing only in case are not taken for different players, and they are cut to 15 characters.</source>
        <translation>Namen werden so geschrieben, dass jedes Wort mit einem Großbuchstaben beginnt, damit Namen, die sich nur in der Groß- und Kleinschreibung unterscheiden, nicht für verschiedene Spieler gehalten werden; sie werden auf 15 Zeichen gekürzt.</translation>
    </message>
    <message>
        <source>View...Statistics (F9) shows the statistics of all players. Clicking a column sorts the table by that column, and clicking the same column again reverses the order.</source>
        <translation>Ansicht...Statistik (F9) zeigt die Statistik aller Spieler. Ein Klick auf eine Spalte sortiert die Tabelle nach dieser Spalte, ein weiterer Klick auf dieselbe Spalte kehrt die Reihenfolge um.</translation>
    </message>
    <message>
        <source>Update loads the latest statistics. A new name enters the records file as soon as a game starts with it, so it can appear in the table before its first game ends.</source>
        <translation>„Aktualisieren“ lädt den neuesten Stand. Ein neuer Name kommt in die Spielerdatei, sobald ein Spiel mit ihm beginnt, und kann daher schon vor dem Ende seines ersten Spiels in der Tabelle stehen.</translation>
    </message>
    <message>
        <source>Reset deletes the records of all players except &apos;Computer&apos;, &apos;Anonymous 1&apos; and &apos;Anonymous 2&apos;, and sets their W | L | T totals to 0.</source>
        <translation>„Zurücksetzen“ löscht die Spielerdaten aller Spieler außer „Computer“, „Anonymous 1“ und „Anonymous 2“ und setzt deren Siege, Niederlagen und Unentschieden auf 0.</translation>
    </message>
    <message>
        <source>Statistics for a set of players need a rewritable disk. From a CD or another write-protected disk only the two current players are counted, and changing either name sets both players&apos; W | L | T scores to 0.</source>
        <translation>Eine Statistik für mehrere Spieler braucht einen beschreibbaren Datenträger. Läuft das Spiel von einer CD oder einem anderen schreibgeschützten Datenträger, zählt es nur die beiden aktuellen Spieler, und wird einer der Namen geändert, werden Siege, Niederlagen und Unentschieden beider Spieler auf 0 gesetzt.</translation>
    </message>
    <message>
        <source>Player 1 can play against the computer, which plays at one of five skill levels:</source>
        <translation>Spieler 1 kann gegen den Computer spielen, der in fünf Spielstärken antritt:</translation>
    </message>
    <message>
        <source>On its turn the computer first looks among its memorized values for a pair. Failing that, it picks a random square from the squares still in play whose values it does not know, and looks in its memory for that square&apos;s partner; failing that too, it picks a second unknown square.</source>
        <translation>Ist der Computer am Zug, sucht er zuerst unter den gemerkten Werten nach einem Paar. Findet er keines, wählt er zufällig eines der Felder im Spiel, deren Wert er nicht kennt, und sucht in seinem Gedächtnis nach dessen Gegenstück; findet er auch das nicht, wählt er ein zweites unbekanntes Feld.</translation>
    </message>
    <message>
        <source>Squares the computer chooses at random show the default grey text; squares chosen from memory show red text.</source>
        <translation>Felder, die der Computer zufällig wählt, zeigen die übliche graue Schrift; Felder aus seinem Gedächtnis zeigen rote Schrift.</translation>
    </message>
    <message>
        <source>At Easy, Medium and Difficult the computer remembers only 10 %, 25 % and 50 % of the squares it sees. The share is fixed for each level, but which squares are remembered is left to chance and differs from game to game.</source>
        <translation>Auf den Stufen Leicht, Mittel und Schwer merkt sich der Computer nur 10 %, 25 % und 50 % der Felder, die er sieht. Der Anteil steht für jede Stufe fest, doch welche Felder er sich merkt, entscheidet der Zufall, und das ist in jedem Spiel anders.</translation>
    </message>
    <message>
        <source>Unknown squares are chosen at random, in a pattern that differs from game to game, so that the computer plays more like a person.</source>
        <translation>Unbekannte Felder werden zufällig gewählt, in einem Muster, das sich von Spiel zu Spiel ändert, damit der Computer eher wie ein Mensch spielt.</translation>
    </message>
    <message>
        <source>View...Cheat Mode (F12) reveals every value. A pair matched while cheat mode is on has its values hidden and its background greyed, but switching cheat mode off and on again shows the values of the matched squares as well.</source>
        <translation>Ansicht...Schummelmodus (F12) deckt alle Werte auf. Bei einem Paar, das im Schummelmodus abgeräumt wird, verschwinden die Werte und der Hintergrund wird grau; schaltest du den Schummelmodus aus und wieder ein, zeigen auch die abgeräumten Felder ihre Werte.</translation>
    </message>
    <message>
        <source>Against the computer, a square still in play whose value the computer has memorized shows red text; the other squares in play show grey text.</source>
        <translation>Gegen den Computer zeigt ein Feld im Spiel, dessen Wert sich der Computer gemerkt hat, rote Schrift; die übrigen Felder im Spiel zeigen graue Schrift.</translation>
    </message>
    <message>
        <source>Cheat mode is most fun against the computer at Easy, Medium or Difficult: you can watch which squares it memorizes (red) and which it forgets, and whether it picks from memory or at random.</source>
        <translation>Am meisten Spaß macht der Schummelmodus gegen den Computer auf den Stufen Leicht, Mittel oder Schwer: Du siehst, welche Felder er sich merkt (rot) und welche er vergisst und ob er aus dem Gedächtnis oder zufällig wählt.</translation>
    </message>
    <message>
        <source>Cheat mode is also a way to look over the board after a win or a tie: declining the new game on the pop-up that announces a winner, a tie or an empty grid keeps the board, and cheat mode then shows every value.</source>
        <translation>Mit dem Schummelmodus lässt sich auch das Spielfeld nach einem Sieg oder Unentschieden ansehen: Lehnst du im Fenster, das einen Sieger, ein Unentschieden oder ein leeres Spielfeld meldet, das neue Spiel ab, bleibt das Spielfeld stehen, und der Schummelmodus zeigt dann alle Werte.</translation>
    </message>
    <message>
        <source>Whether the computer memorizes a square is decided when the square is chosen, but its text turns red only when the computer&apos;s turn ends, as the player clicks &apos;OK&apos; on the &apos;Match = No&apos; pop-up. In cheat mode this shows whether the computer took its pair from memory or at random.</source>
        <translation>Ob sich der Computer ein Feld merkt, wird entschieden, wenn das Feld gewählt wird; rot wird seine Schrift aber erst am Ende des Computerzugs, wenn der Spieler im Fenster „Treffer = Nein“ auf „OK“ klickt. Im Schummelmodus zeigt das, ob der Computer sein Paar aus dem Gedächtnis oder zufällig gewählt hat.</translation>
    </message>
    <message>
        <source>Squares out of play are disabled: their values are hidden and their background is grey. Cheat mode shows their values again, but a disabled square always draws its text grey, so memorized squares among them cannot be told apart; only squares still in play show red.</source>
        <translation>Felder außerhalb des Spiels sind deaktiviert: Ihre Werte sind verborgen und ihr Hintergrund ist grau. Der Schummelmodus zeigt ihre Werte wieder, doch ein deaktiviertes Feld zeigt seine Schrift immer grau, sodass sich gemerkte Felder darunter nicht erkennen lassen; rot erscheinen nur Felder im Spiel.</translation>
    </message>
    <message>
        <source>These notes speak of the 8 X 8 grid, but everything in them holds for every grid size. &apos;Square&apos; and &apos;card&apos; mean the same thing here.</source>
        <translation>Diese Hinweise beziehen sich auf das Spielfeld 8 X 8, gelten aber für jede Spielfeldgröße. „Feld“ und „Karte“ bedeuten hier dasselbe.</translation>
    </message>
    <message>
        <source>1) Assigning Random Numbers to the 8 X 8 Grid of Squares</source>
        <translation>1) Zufallszahlen für das Spielfeld 8 X 8</translation>
    </message>
    <message>
        <source>Two arrays and one variable deal the deck:</source>
        <translation>Zwei Arrays und eine Variable teilen die Karten aus:</translation>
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
        <translation>intCardDeck hat 64 Elemente mit den Zahlen 1 bis 32 und dann noch einmal 1 bis 32.</translation>
    </message>
    <message>
        <source>First card: intRemainingDeckSize is set to 64. A random number from 1 to 64 picks an element of intCardDeck, whose value goes to element 64 of mintDealtCards; the picked element is then overwritten with element 64, and intRemainingDeckSize drops to 63.</source>
        <translation>Erste Karte: intRemainingDeckSize wird auf 64 gesetzt. Eine Zufallszahl von 1 bis 64 wählt ein Element von intCardDeck, dessen Wert in Element 64 von mintDealtCards kommt; das gewählte Element wird dann mit Element 64 überschrieben, und intRemainingDeckSize sinkt auf 63.</translation>
    </message>
    <message>
        <source>Second card: a random number from 1 to 63 picks one of the first 63 elements. Its value goes to element 63 of mintDealtCards, the picked element takes the value of element 63, and the deck size drops to 62.</source>
        <translation>Zweite Karte: Eine Zufallszahl von 1 bis 63 wählt eines der ersten 63 Elemente. Sein Wert kommt in Element 63 von mintDealtCards, das gewählte Element übernimmt den Wert von Element 63, und die Größe des Stapels sinkt auf 62.</translation>
    </message>
    <message>
        <source>And so on for every card: each picked element is replaced by the last element of the shrinking deck, until the last card has been dealt.</source>
        <translation>Und so weiter für jede Karte: Jedes gewählte Element wird durch das letzte Element des schrumpfenden Stapels ersetzt, bis die letzte Karte ausgeteilt ist.</translation>
    </message>
    <message>
        <source>2) Playing Against the Computer</source>
        <translation>2) Spiel gegen den Computer</translation>
    </message>
    <message>
        <source>In computer mode two arrays and one variable keep track of the cards in play:</source>
        <translation>Im Computermodus verfolgen zwei Arrays und eine Variable die Karten im Spiel:</translation>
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
        <translation>Jedes Element von mintComputerMemorizedCards hat einen von drei Zuständen:</translation>
    </message>
    <message>
        <source>       -1             Card is out of play</source>
        <translation>       -1             Karte ist aus dem Spiel</translation>
    </message>
    <message>
        <source>        0             Card&apos;s value has not been memorized by the computer</source>
        <translation>        0             Der Computer hat sich den Wert der Karte nicht gemerkt</translation>
    </message>
    <message>
        <source>        1, ... , 32 Card&apos;s value has been memorized by the computer and remains in play</source>
        <translation>        1, ... , 32 Der Computer hat sich den Wert der Karte gemerkt, und sie ist noch im Spiel</translation>
    </message>
    <message>
        <source>Whenever either player selects a card, a random number from 0 up to (but not including) 1 is compared with the rate of the skill level. If it is smaller, the card&apos;s value is stored in the card&apos;s element; otherwise the element stays 0. A card that is matched and taken out of play gets -1.</source>
        <translation>Wählt ein Spieler eine Karte, wird eine Zufallszahl von 0 bis (ausschließlich) 1 mit der Merkquote der Spielstärke verglichen. Ist sie kleiner, wird der Wert der Karte in ihrem Element gespeichert; sonst bleibt das Element 0. Eine Karte, die als Treffer aus dem Spiel genommen wird, erhält -1.</translation>
    </message>
    <message>
        <source>On its turn the computer first searches mintComputerMemorizedCards for a pair and takes it if there is one; otherwise it picks at random from the unknown cards listed in mintUnknownCardsLocation.</source>
        <translation>Am Zug durchsucht der Computer zuerst mintComputerMemorizedCards nach einem Paar und nimmt es, wenn es eines gibt; sonst wählt er zufällig unter den unbekannten Karten, die mintUnknownCardsLocation aufführt.</translation>
    </message>
    <message>
        <source>mintUnknownCardsLocation is a lookup table of the cards in play whose values the computer has not memorized. Every new game sets it to:</source>
        <translation>mintUnknownCardsLocation ist eine Nachschlagetabelle der Karten im Spiel, deren Werte sich der Computer nicht gemerkt hat. Jedes neue Spiel setzt sie auf:</translation>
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
        <translation>und mintUnknownCardsCount wird mit 64 belegt.</translation>
    </message>
    <message>
        <source>Worked example: when card 7 is the first card to be memorized or taken out of play, element 7 is made to point to the card that the last element points to, and the count drops from 64 to 63, so the next random pick draws from 1 to 63.</source>
        <translation>Beispiel: Wird Karte 7 als erste gemerkt oder aus dem Spiel genommen, zeigt Element 7 danach auf die Karte, auf die das letzte Element zeigt, und der Zähler sinkt von 64 auf 63, sodass die nächste Zufallswahl aus 1 bis 63 zieht.</translation>
    </message>
    <message>
        <source>A second card, say 24, is handled the same way with element 63, which leaves 62 unknown cards.</source>
        <translation>Eine zweite Karte, etwa 24, wird ebenso mit Element 63 behandelt; dann bleiben 62 unbekannte Karten.</translation>
    </message>
    <message>
        <source>Once elements no longer point to their own cards, removing card i first searches elements 1 to the count for the one that points to card i, and only then moves the last counted element into it.</source>
        <translation>Sobald Elemente nicht mehr auf ihre eigenen Karten zeigen, wird beim Entfernen von Karte i zuerst unter den Elementen 1 bis zum Zähler dasjenige gesucht, das auf Karte i zeigt, und erst dann das letzte gezählte Element dorthin verschoben.</translation>
    </message>
    <message>
        <source>A random unknown card is therefore always the element at a random position from 1 to the count.</source>
        <translation>Eine zufällige unbekannte Karte ist daher immer das Element an einer zufälligen Position von 1 bis zum Zähler.</translation>
    </message>
    <message>
        <source>3) Player Data Array Access</source>
        <translation>3) Zugriff auf die Daten der Spieler</translation>
    </message>
    <message>
        <source>The data of the two players sit in variable and control arrays that are reached through the Boolean gblnPlayer1: True (-1) for player 1 and False (0) for player 2.</source>
        <translation>Die Daten der beiden Spieler liegen in Variablen- und Steuerelement-Arrays, die über die boolesche Variable gblnPlayer1 erreicht werden: True (-1) für Spieler 1 und False (0) für Spieler 2.</translation>
    </message>
    <message>
        <source>Control arrays cannot have negative indices, so the index used is the negated flag: lblWinPlayer(-gblnPlayer1) is element 1 for player 1 and element 0 for player 2, and every two-element player array is reached the same way.</source>
        <translation>Steuerelement-Arrays können keine negativen Indizes haben, daher ist der Index das negierte Flag: lblWinPlayer(-gblnPlayer1) ist Element 1 für Spieler 1 und Element 0 für Spieler 2, und jedes zweielementige Spieler-Array wird genauso erreicht.</translation>
    </message>
    <message>
        <source>The procedure SwitchPlayer changes players by toggling gblnPlayer1.</source>
        <translation>Die Prozedur SwitchPlayer wechselt den Spieler, indem sie gblnPlayer1 umschaltet.</translation>
    </message>
    <message>
        <source>An enumerated type could have served instead of the Boolean.</source>
        <translation>Statt der booleschen Variable hätte auch ein Aufzählungstyp dienen können.</translation>
    </message>
    <message>
        <source>4) Control Arrays</source>
        <translation>4) Steuerelement-Arrays</translation>
    </message>
    <message>
        <source>       lblCard()</source>
        <translation>       lblCard()</translation>
    </message>
    <message>
        <source>       A 64 element label array laid out as an 8 X 8 grid; the caption of lblCard(i) is the value of mintDealtCards(i), and a click on any square passes its index to one click handler.</source>
        <translation>       Ein Label-Array mit 64 Elementen als Spielfeld 8 X 8; die Beschriftung von lblCard(i) ist der Wert von mintDealtCards(i), und ein Klick auf ein Feld übergibt dessen Index an einen einzigen Klick-Handler.</translation>
    </message>
    <message>
        <source>       lblNamePlayer()</source>
        <translation>       lblNamePlayer()</translation>
    </message>
    <message>
        <source>       A 2 element label array which displays the names of the two players.</source>
        <translation>       Ein Label-Array mit 2 Elementen, das die Namen der beiden Spieler zeigt.</translation>
    </message>
    <message>
        <source>       lblMatchesPlayer()</source>
        <translation>       lblMatchesPlayer()</translation>
    </message>
    <message>
        <source>       A 2 element label array which displays how many matches (points) the players have accumulated.</source>
        <translation>       Ein Label-Array mit 2 Elementen, das zeigt, wie viele Treffer (Punkte) die Spieler gesammelt haben.</translation>
    </message>
    <message>
        <source>       lblMovesPlayer()</source>
        <translation>       lblMovesPlayer()</translation>
    </message>
    <message>
        <source>       A 2 element label array which displays how many moves each player has made.</source>
        <translation>       Ein Label-Array mit 2 Elementen, das zeigt, wie viele Züge jeder Spieler gemacht hat.</translation>
    </message>
    <message>
        <source>       lblWinPlayer()</source>
        <translation>       lblWinPlayer()</translation>
    </message>
    <message>
        <source>       A 2 element label array which displays how many wins each player has acquired.</source>
        <translation>       Ein Label-Array mit 2 Elementen, das zeigt, wie viele Siege jeder Spieler errungen hat.</translation>
    </message>
    <message>
        <source>       lblLossPlayer()</source>
        <translation>       lblLossPlayer()</translation>
    </message>
    <message>
        <source>       A 2 element label array which displays how many losses each player has acquired.</source>
        <translation>       Ein Label-Array mit 2 Elementen, das zeigt, wie viele Niederlagen jeder Spieler erlitten hat.</translation>
    </message>
    <message>
        <source>       lblTiePlayer()</source>
        <translation>       lblTiePlayer()</translation>
    </message>
    <message>
        <source>       A 2 element label array which displays how many ties each player has acquired.</source>
        <translation>       Ein Label-Array mit 2 Elementen, das zeigt, wie viele Unentschieden jeder Spieler erreicht hat.</translation>
    </message>
    <message>
        <source>       lblPlayerTurn()</source>
        <translation>       lblPlayerTurn()</translation>
    </message>
    <message>
        <source>       A 2 element label array which displays who&apos;s turn it is.</source>
        <translation>       Ein Label-Array mit 2 Elementen, das zeigt, wer am Zug ist.</translation>
    </message>
    <message>
        <source>       optCardsPerRow()</source>
        <translation>       optCardsPerRow()</translation>
    </message>
    <message>
        <source>       A group of option buttons for selecting the grid size.</source>
        <translation>       Eine Gruppe von Optionsfeldern zur Wahl der Spielfeldgröße.</translation>
    </message>
    <message>
        <source>       optComputerSkillLevel()</source>
        <translation>       optComputerSkillLevel()</translation>
    </message>
    <message>
        <source>       A group of option buttons for selecting the computer&apos;s skill level.</source>
        <translation>       Eine Gruppe von Optionsfeldern zur Wahl der Spielstärke des Computers.</translation>
    </message>
    <message>
        <source>       cboPlayer()</source>
        <translation>       cboPlayer()</translation>
    </message>
    <message>
        <source>       A pair of dropdown combo boxes for selecting two human player names.</source>
        <translation>       Zwei Kombinationsfelder mit Liste zur Wahl der Namen zweier menschlicher Spieler.</translation>
    </message>
    <message>
        <source>Rules of Concentration</source>
        <translation>Spielregeln</translation>
    </message>
    <message>
        <source>RULES OF CONCENTRATION</source>
        <translation>SPIELREGELN</translation>
    </message>
    <message>
        <source>Playing Concentration</source>
        <translation>So wird gespielt</translation>
    </message>
    <message>
        <source>PLAYING CONCENTRATION</source>
        <translation>SO WIRD GESPIELT</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funktionen</translation>
    </message>
    <message>
        <source>FEATURES</source>
        <translation>FUNKTIONEN</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <translation>OPTIONEN</translation>
    </message>
    <message>
        <source>Grid Size</source>
        <translation>Spielfeldgröße</translation>
    </message>
    <message>
        <source>GRID SIZE</source>
        <translation>SPIELFELDGRÖSSE</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>STATISTICS</source>
        <translation>STATISTIK</translation>
    </message>
    <message>
        <source>Computer Mode</source>
        <translation>Computer­modus</translation>
    </message>
    <message>
        <source>COMPUTER MODE</source>
        <translation>COMPUTERMODUS</translation>
    </message>
    <message>
        <source>Cheat Mode</source>
        <translation>Schummel­modus</translation>
    </message>
    <message>
        <source>CHEAT MODE</source>
        <translation>SCHUMMELMODUS</translation>
    </message>
    <message>
        <source>Mode Interactions</source>
        <translation>Zusammen­spiel der Modi</translation>
    </message>
    <message>
        <source>INTERACTION OF CHEAT MODE AND COMPUTER PLAY MODE</source>
        <translation>ZUSAMMENSPIEL VON SCHUMMEL- UND COMPUTERMODUS</translation>
    </message>
    <message>
        <source>Programming Notes</source>
        <translation>Programmier­hinweise</translation>
    </message>
    <message>
        <source>PROGRAMMING</source>
        <translation>PROGRAMMIERHINWEISE</translation>
    </message>
    <message>
        <source>CONCENTRATION  HELP  FILE</source>
        <translation>HILFE ZU CONCENTRATION</translation>
    </message>
    <message>
        <source>Please select a subject by clicking on a topic in the left column.</source>
        <translation>Klicke links auf ein Thema.</translation>
    </message>
    <message>
        <source>The settings file, DefaultSettings.dat, lies in the same directory as the program&apos;s executable, TalvoConcentration, when the game runs from the folder it was built in. An installed game keeps it in the user&apos;s data folder instead: ~/.local/share/talvo-concentration, or $XDG_DATA_HOME/talvo-concentration when XDG_DATA_HOME is set.</source>
        <translation>Die Einstellungsdatei DefaultSettings.dat liegt im selben Verzeichnis wie die ausführbare Datei des Programms, TalvoConcentration, wenn das Spiel aus dem Ordner läuft, in dem es gebaut wurde. Ein installiertes Spiel legt sie stattdessen im Datenordner des Benutzers ab: ~/.local/share/talvo-concentration oder, wenn XDG_DATA_HOME gesetzt ist, $XDG_DATA_HOME/talvo-concentration.</translation>
    </message>
    <message>
        <source>The records file, PlayerRecords.dat, lies in the same directory as the settings file: beside the program&apos;s executable when the game runs from the folder it was built in, and in the user&apos;s data folder for an installed game, ~/.local/share/talvo-concentration, or $XDG_DATA_HOME/talvo-concentration when XDG_DATA_HOME is set.</source>
        <translation>Die Spielerdatei PlayerRecords.dat liegt im selben Verzeichnis wie die Einstellungsdatei: neben der ausführbaren Datei des Programms, wenn das Spiel aus dem Ordner läuft, in dem es gebaut wurde, und bei einem installierten Spiel im Datenordner des Benutzers, also in ~/.local/share/talvo-concentration oder, wenn XDG_DATA_HOME gesetzt ist, in $XDG_DATA_HOME/talvo-concentration.</translation>
    </message>
</context>
<context>
    <name>MenuItemAccessible</name>
    <message>
        <source>not checked</source>
        <translation>nicht markiert</translation>
    </message>
</context>
<context>
    <name>NameCheck</name>
    <message>
        <source>Please select or enter a new name.</source>
        <translation>Wähle einen Namen oder gib einen neuen ein.</translation>
    </message>
    <message>
        <source>Missing Name</source>
        <translation>Name fehlt</translation>
    </message>
    <message>
        <source>Human player can not use &apos;Computer&apos; name.</source>
        <translation>Ein menschlicher Spieler darf nicht „Computer“ heißen.</translation>
    </message>
    <message>
        <source>Illegal Name</source>
        <translation>Unzulässiger Name</translation>
    </message>
    <message>
        <source>Player %1 can&apos;t be &apos;Anonymous %2&apos;.</source>
        <translation>Spieler %1 darf nicht „Anonymous %2“ heißen.</translation>
    </message>
    <message>
        <source>Players can&apos;t have the same name.</source>
        <translation>Die beiden Spieler dürfen nicht gleich heißen.</translation>
    </message>
    <message>
        <source>Duplicate Names</source>
        <translation>Gleiche Namen</translation>
    </message>
</context>
<context>
    <name>ResultPopup</name>
    <message>
        <source>Congratulations, %1, you have a match!</source>
        <translation>Glückwunsch, %1, ein Treffer!</translation>
    </message>
    <message>
        <source>Sorry, %1, no match.</source>
        <translation>Schade, %1, kein Treffer.</translation>
    </message>
    <message numerus="yes">
        <source>%1, you win with %2 matches!</source>
        <translation>
            <numerusform>%1, du gewinnst mit %2 Treffer!</numerusform>
            <numerusform>%1, du gewinnst mit %2 Treffern!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It&apos;s a tie, with %1 matches each.</source>
        <translation>
            <numerusform>Unentschieden mit je %1 Treffer.</numerusform>
            <numerusform>Unentschieden mit je %1 Treffern.</numerusform>
        </translation>
    </message>
    <message>
        <source>There are no more squares left to select.</source>
        <translation>Es sind keine Felder mehr zum Aufdecken übrig.</translation>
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
        <translation>8 Felder</translation>
    </message>
    <message>
        <source>&amp;4 X 4</source>
        <translation>&amp;4 X 4</translation>
    </message>
    <message>
        <source>16 squares</source>
        <translation>16 Felder</translation>
    </message>
    <message>
        <source>&amp;5 X 5</source>
        <translation>&amp;5 X 5</translation>
    </message>
    <message>
        <source>24 squares</source>
        <translation>24 Felder</translation>
    </message>
    <message>
        <source>&amp;6 X 6</source>
        <translation>&amp;6 X 6</translation>
    </message>
    <message>
        <source>36 squares</source>
        <translation>36 Felder</translation>
    </message>
    <message>
        <source>&amp;7 X 7</source>
        <translation>&amp;7 X 7</translation>
    </message>
    <message>
        <source>48 squares</source>
        <translation>48 Felder</translation>
    </message>
    <message>
        <source>&amp;8 X 8</source>
        <translation>&amp;8 X 8</translation>
    </message>
    <message>
        <source>64 squares</source>
        <translation>64 Felder</translation>
    </message>
    <message>
        <source>&amp;Amnestic</source>
        <translation>&amp;Zerstreut</translation>
    </message>
    <message>
        <source>Computer remembers 0% of viewed squares.</source>
        <translation>Der Computer merkt sich 0 % der gesehenen Felder.</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Leicht</translation>
    </message>
    <message>
        <source>Computer remembers 10% of viewed squares.</source>
        <translation>Der Computer merkt sich 10 % der gesehenen Felder.</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>M&amp;ittel</translation>
    </message>
    <message>
        <source>Computer remembers 25% of viewed squares.</source>
        <translation>Der Computer merkt sich 25 % der gesehenen Felder.</translation>
    </message>
    <message>
        <source>&amp;Difficult</source>
        <translation>&amp;Schwer</translation>
    </message>
    <message>
        <source>Computer remembers 50% of viewed squares.</source>
        <translation>Der Computer merkt sich 50 % der gesehenen Felder.</translation>
    </message>
    <message>
        <source>&amp;Savant</source>
        <translation>&amp;Genie</translation>
    </message>
    <message>
        <source>Computer remembers 100% of viewed squares.</source>
        <translation>Der Computer merkt sich 100 % der gesehenen Felder.</translation>
    </message>
    <message>
        <source>Human vs. &amp;Computer</source>
        <translation>Mensch vs. &amp;Computer</translation>
    </message>
    <message>
        <source>Computer will first seach for a matched pair among memorized square(s), then select fresh square(s) at random if necessary.</source>
        <translation>Der Computer sucht zuerst unter den gemerkten Feldern nach einem Paar und deckt sonst neue Felder zufällig auf.</translation>
    </message>
    <message>
        <source>Human vs. &amp;Human</source>
        <translation>Mensch vs. &amp;Mensch</translation>
    </message>
    <message>
        <source>Two people take turns selecting pairs of squares.</source>
        <translation>Zwei Personen decken abwechselnd je zwei Felder auf.</translation>
    </message>
    <message>
        <source>Computer Skill Level</source>
        <translation>Computer-Spielstärke</translation>
    </message>
    <message>
        <source>Grid Size</source>
        <translation>Spielfeldgröße</translation>
    </message>
</context>
<context>
    <name>SkillLevel</name>
    <message>
        <source>(Amnestic)</source>
        <translation>(Zerstreut)</translation>
    </message>
    <message>
        <source>Computer remembers 0% of viewed cards.</source>
        <translation>Der Computer merkt sich 0 % der gesehenen Felder.</translation>
    </message>
    <message>
        <source>(Easy)</source>
        <translation>(Leicht)</translation>
    </message>
    <message>
        <source>Computer remembers 10% of viewed cards.</source>
        <translation>Der Computer merkt sich 10 % der gesehenen Felder.</translation>
    </message>
    <message>
        <source>(Medium)</source>
        <translation>(Mittel)</translation>
    </message>
    <message>
        <source>Computer remembers 25% of viewed cards.</source>
        <translation>Der Computer merkt sich 25 % der gesehenen Felder.</translation>
    </message>
    <message>
        <source>(Difficult)</source>
        <translation>(Schwer)</translation>
    </message>
    <message>
        <source>Computer remembers 50% of viewed cards.</source>
        <translation>Der Computer merkt sich 50 % der gesehenen Felder.</translation>
    </message>
    <message>
        <source>(Savant)</source>
        <translation>(Genie)</translation>
    </message>
    <message>
        <source>Computer remembers 100% of viewed cards.</source>
        <translation>Der Computer merkt sich 100 % der gesehenen Felder.</translation>
    </message>
</context>
<context>
    <name>StartApplication</name>
    <message>
        <source>Talvo Concentration needs a graphical session (an X11 or Wayland display): DISPLAY and WAYLAND_DISPLAY are not set.</source>
        <translation>Talvo Concentration braucht eine grafische Sitzung (eine X11- oder Wayland-Anzeige): DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt.</translation>
    </message>
    <message>
        <source>Talvo Concentration needs a graphical session (an X11 or Wayland display): the window system could not be reached.</source>
        <translation>Talvo Concentration braucht eine grafische Sitzung (eine X11- oder Wayland-Anzeige): Das Fenstersystem ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>Talvo Concentration needs a graphical session (an X11 or Wayland display): this Wayland session offers no X server (XWayland), and Qt&apos;s Wayland plug-in (Debian package qt6-wayland) is not installed.</source>
        <translation>Talvo Concentration braucht eine grafische Sitzung (eine X11- oder Wayland-Anzeige): Diese Wayland-Sitzung bietet keinen X-Server (XWayland), und das Wayland-Plug-in von Qt (Debian-Paket qt6-wayland) ist nicht installiert.</translation>
    </message>
</context>
<context>
    <name>StatisticsTable</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Tie</source>
        <translation>U</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>Schnitt</translation>
    </message>
    <message>
        <source>Last Game Date</source>
        <translation>Letztes Spiel</translation>
    </message>
    <message>
        <source>%1: wins %2, losses %3, ties %4, average %5.</source>
        <translation>%1: Siege %2, Niederlagen %3, Unentschieden %4, Schnitt %5.</translation>
    </message>
    <message>
        <source>%1: wins %2, losses %3, ties %4, average %5, last game %6.</source>
        <translation>%1: Siege %2, Niederlagen %3, Unentschieden %4, Schnitt %5, letztes Spiel %6.</translation>
    </message>
</context>
<context>
    <name>talvo::NameComboBox</name>
    <message>
        <source>A player&apos;s name cannot hold this character.</source>
        <translation>Dieses Zeichen ist in Spielernamen nicht erlaubt.</translation>
    </message>
</context>
<context>
    <name>talvo::ResultPopupDialog</name>
    <message>
        <source>Purple, because the primary colors Red and Blue combine to make Magenta.</source>
        <translation>Lila, weil die Grundfarben Rot und Blau zusammen Magenta ergeben.</translation>
    </message>
    <message>
        <source> Match = Yes</source>
        <translation> Treffer = Ja</translation>
    </message>
    <message>
        <source> Match = No</source>
        <translation> Treffer = Nein</translation>
    </message>
    <message>
        <source> Winner!</source>
        <translation> Gewonnen!</translation>
    </message>
    <message>
        <source> It&apos;s a tie.</source>
        <translation> Unentschieden.</translation>
    </message>
    <message>
        <source> No more squares.</source>
        <translation> Keine Felder mehr.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Keep Playing</source>
        <translation>&amp;Weiterspielen</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
</context>
<context>
    <name>talvo::frmAbout</name>
    <message>
        <source> About Talvo Concentration</source>
        <translation> Über Talvo Concentration</translation>
    </message>
    <message>
        <source>Talvo Concentration</source>
        <translation>Talvo Concentration</translation>
    </message>
    <message>
        <source>Free to play, with no warranty.</source>
        <translation>Kostenlos spielbar, ohne Garantie.</translation>
    </message>
    <message>
        <source>Thinker logo drawn for Talvo.</source>
        <translation>Denker-Logo für Talvo gezeichnet.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Written by the Talvo Concentration team</source>
        <translation>Vom Team von Talvo Concentration</translation>
    </message>
    <message>
        <source>No web browser could be started to open the web site:

%1</source>
        <translation>Zum Öffnen der Website ließ sich kein Webbrowser starten:

%1</translation>
    </message>
    <message>
        <source>Released: %1</source>
        <translation>Erschienen am %1</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>How the About box writes the release day, in the date format of Qt&apos;s QLocale::toString (d day, MMMM month name, yyyy year); the month&apos;s name comes from the language.</extracomment>
        <translation>d. MMMM yyyy</translation>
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
        <translation>Spieler 1</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Treffer</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Züge</translation>
    </message>
    <message>
        <source>W</source>
        <translation>S</translation>
    </message>
    <message>
        <source>L</source>
        <translation>N</translation>
    </message>
    <message>
        <source>T</source>
        <translation>U</translation>
    </message>
    <message>
        <source>Win, Loss &amp; Tie for current pair of players.</source>
        <translation>Siege, Niederlagen und Unentschieden der beiden Spieler.</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Spieler 2</translation>
    </message>
    <message>
        <source>Player&apos;s Turn</source>
        <translation>Am Zug</translation>
    </message>
    <message>
        <source>Matches of %1</source>
        <translation>Treffer von %1</translation>
    </message>
    <message>
        <source>Moves of %1</source>
        <translation>Züge von %1</translation>
    </message>
    <message>
        <source>Wins of %1</source>
        <translation>Siege von %1</translation>
    </message>
    <message>
        <source>Losses of %1</source>
        <translation>Niederlagen von %1</translation>
    </message>
    <message>
        <source>Ties of %1</source>
        <translation>Unentschieden von %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New Game...</source>
        <translation>&amp;Neues Spiel...</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Optionen...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Statistik...</translation>
    </message>
    <message>
        <source>Cheat &amp;Mode</source>
        <translation>Sch&amp;ummelmodus</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>&amp;Inhalt...</translation>
    </message>
    <message>
        <source>&amp;About Concentration...</source>
        <translation>&amp;Über Concentration...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Help &amp;Contents...</source>
        <translation>Hilfe&amp;inhalt...</translation>
    </message>
    <message>
        <source>The player records can no longer be saved.

Records, statistics and the Options dialog are switched off until Concentration is started again.</source>
        <translation>Die Spielerdaten können nicht mehr gespeichert werden.

Spielerdaten, Statistik und Optionen bleiben abgeschaltet, bis Concentration neu gestartet wird.</translation>
    </message>
    <message>
        <source>Player Records</source>
        <translation>Spielerdaten</translation>
    </message>
    <message>
        <source>Do you really want to print?          </source>
        <translation>Wirklich drucken?          </translation>
    </message>
    <message>
        <source>Print ?</source>
        <translation>Drucken?</translation>
    </message>
    <message>
        <source> Do you really want to quit Concentration?     </source>
        <translation> Concentration wirklich beenden?     </translation>
    </message>
    <message>
        <source>Quit Concentration?</source>
        <translation>Concentration beenden?</translation>
    </message>
</context>
<context>
    <name>talvo::frmHelp</name>
    <message>
        <source> Help - Talvo Concentration</source>
        <translation> Hilfe - Talvo Concentration</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>talvo::frmNewGame</name>
    <message>
        <source> New Game</source>
        <translation> Neues Spiel</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Spieler 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Spieler 2</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>talvo::frmOptions</name>
    <message>
        <source> Options</source>
        <translation> Optionen</translation>
    </message>
    <message>
        <source>Default Start Up Settings</source>
        <translation>Starteinstellungen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>talvo::frmStatistics</name>
    <message>
        <source> Statistics</source>
        <translation> Statistik</translation>
    </message>
    <message>
        <source>Sorry, there are no player statistics available.

Player records are kept only if Concentration is run from a rewritable disk such as a hard drive or floppy disk.

This game session was probably started from a CDROM or some other write protected disk , which does not permit the storing of a player record file.</source>
        <translation>Leider gibt es keine Spielerstatistik.

Spielerdaten werden nur gespeichert, wenn Concentration von einem beschreibbaren Datenträger läuft, etwa einer Festplatte oder Diskette.

Dieses Spiel wurde wohl von einer CD‑ROM oder einem anderen schreibgeschützten Datenträger gestartet, auf dem keine Spielerdatei gespeichert werden kann.</translation>
    </message>
    <message>
        <source>Click &apos;Update&apos; or F12 to view the latest records.
Click in each column to sort the records.

Click &apos;Reset&apos; to reset the three default player&apos;s
Win | Loss | Tie scores to 0 | 0 | 0 , and delete all the custom name records. See Help (F1).</source>
        <translation>„Aktualisieren“ oder F12 zeigt den neuesten Stand.
Ein Klick auf eine Spalte sortiert die Tabelle.

„Zurücksetzen“ setzt die drei festen Spieler auf
S | N | U = 0 | 0 | 0 und löscht alle anderen Namen. Siehe Hilfe (F1).</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>WARNING:

This will reset the computer&apos;s record and delete the records for all other players.

Do you really want to delete all the player records?
</source>
        <translation>WARNUNG:

Die Bilanz des Computers wird zurückgesetzt, und die Spielerdaten aller anderen Spieler werden gelöscht.

Wirklich alle Spielerdaten löschen?
</translation>
    </message>
    <message>
        <source>Delete All Records</source>
        <translation>Alle Spielerdaten löschen</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Spielerdaten</translation>
    </message>
    <message>
        <source>Sorts the records by this column.</source>
        <translation>Sortiert die Spielerdaten nach dieser Spalte.</translation>
    </message>
    <message>
        <source>Sorted by %1.</source>
        <translation>Sortiert nach %1.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Siege</translation>
    </message>
    <message>
        <source>Losses</source>
        <translation>Niederlagen</translation>
    </message>
    <message>
        <source>Ties</source>
        <translation>Unentschieden</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Schnitt</translation>
    </message>
    <message>
        <source>Last game date</source>
        <translation>Letztes Spiel</translation>
    </message>
</context>
</TS>
