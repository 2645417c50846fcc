<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>BoardLook</name>
    <message>
        <source>Please select File...New Game (F5)</source>
        <translation>Kies Bestand...Nieuw spel (F5)</translation>
    </message>
    <message>
        <source>(Skill Level)</source>
        <translation>(Niveau)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
</context>
<context>
    <name>BoardSpeech</name>
    <message>
        <source>Row %1, column %2: %3</source>
        <translation>Rij %1, kolom %2: %3</translation>
    </message>
    <message>
        <source>Row %1, column %2, face down, cheat mode shows %3</source>
        <translation>Rij %1, kolom %2, dicht, de spiekmodus toont %3</translation>
    </message>
    <message>
        <source>Row %1, column %2, face down</source>
        <translation>Rij %1, kolom %2, dicht</translation>
    </message>
    <message>
        <source>Row %1, column %2, taken, cheat mode shows %3</source>
        <translation>Rij %1, kolom %2, gevonden, de spiekmodus toont %3</translation>
    </message>
    <message>
        <source>Row %1, column %2, taken</source>
        <translation>Rij %1, kolom %2, gevonden</translation>
    </message>
    <message>
        <source>Its number is red.</source>
        <translation>Het getal is rood.</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3.</source>
        <translation>Rij %1, kolom %2: %3.</translation>
    </message>
    <message>
        <source>%1 turned up row %2, column %3: %4, and row %5, column %6: %7.</source>
        <translation>%1 heeft omgedraaid: rij %2, kolom %3: %4, en rij %5, kolom %6: %7.</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <translation>%1 is aan de beurt.</translation>
    </message>
    <message>
        <source>Both squares are face down again.</source>
        <translation>Beide vakjes zijn weer dicht.</translation>
    </message>
    <message>
        <source>Both squares are taken.</source>
        <translation>Beide vakjes zijn gevonden.</translation>
    </message>
    <message>
        <source>New game on the %1 X %1 grid.</source>
        <translation>Nieuw spel op het speelveld van %1 X %1.</translation>
    </message>
    <message>
        <source>The arrow keys move over the squares, Space or Enter turns one up, and F8 says the scores.</source>
        <translation>Met de pijltoetsen ga je langs de vakjes, met de spatiebalk of Enter draai je er een om en met F8 hoor je de stand.</translation>
    </message>
    <message>
        <source>No game is dealt yet: F5 starts a new game.</source>
        <translation>Er ligt nog geen spel klaar: F5 start een nieuw spel.</translation>
    </message>
    <message>
        <source>Cheat mode on: every square shows its number.</source>
        <translation>Spiekmodus aan: elk vakje toont zijn getal.</translation>
    </message>
    <message>
        <source>Cheat mode off.</source>
        <translation>Spiekmodus uit.</translation>
    </message>
    <message>
        <source>%1: matches %2, moves %3, wins %4, losses %5, ties %6.</source>
        <translation>%1: paren %2, zetten %3, gewonnen %4, verloren %5, gelijk %6.</translation>
    </message>
</context>
<context>
    <name>HelpTopics</name>
    <message>
        <source>       Amnestic:</source>
        <translation>       Vergeetal:</translation>
    </message>
    <message>
        <source>       Computer remembers the value of none of the viewed squares</source>
        <translation>       De computer onthoudt geen van de bekeken vakjes</translation>
    </message>
    <message>
        <source>       Easy:</source>
        <translation>       Makkelijk:</translation>
    </message>
    <message>
        <source>       Computer remembers the value of 10% of the viewed squares</source>
        <translation>       De computer onthoudt 10% van de bekeken vakjes</translation>
    </message>
    <message>
        <source>       Medium:</source>
        <translation>       Gemiddeld:</translation>
    </message>
    <message>
        <source>       Computer remembers the value of 25% of the viewed squares</source>
        <translation>       De computer onthoudt 25% van de bekeken vakjes</translation>
    </message>
    <message>
        <source>       Difficult:</source>
        <translation>       Moeilijk:</translation>
    </message>
    <message>
        <source>       Computer remembers the value of 50% of the viewed squares</source>
        <translation>       De computer onthoudt 50% van de bekeken vakjes</translation>
    </message>
    <message>
        <source>       Savant:</source>
        <translation>       Genie:</translation>
    </message>
    <message>
        <source>       Computer remembers the value of all of the viewed squares</source>
        <translation>       De computer onthoudt alle bekeken vakjes</translation>
    </message>
    <message>
        <source>Two players take turns choosing two squares, one at a time. A chosen square turns from cyan to yellow and shows its number. A player who remembers where the partner of the first square lies can choose it; otherwise the second square is a guess.</source>
        <translation>Twee spelers kiezen om de beurt twee vakjes, één voor één. Een gekozen vakje kleurt van cyaan naar geel en toont zijn getal. Wie nog weet waar de partner van het eerste vakje ligt, kan dat vakje kiezen; anders is het tweede vakje een gok.</translation>
    </message>
    <message>
        <source>A matching pair scores one point and leaves play: both squares turn from yellow to grey and can no longer be chosen. A pair that does not match turns back to question marks on cyan, and either player may choose those squares again.</source>
        <translation>Een gevonden paar levert één punt op en gaat uit het spel: beide vakjes kleuren van geel naar grijs en kunnen niet meer worden gekozen. Twee vakjes die geen paar zijn, tonen weer vraagtekens op cyaan, en beide spelers mogen die vakjes opnieuw kiezen.</translation>
    </message>
    <message>
        <source>On the 8 X 8 grid there are 64 squares and 32 matches. The first player to collect 17 matches wins; when each player has 16, no squares are left and the game is a draw (a tie).</source>
        <translation>Op het speelveld van 8 X 8 liggen 64 vakjes en 32 paren. Wie als eerste 17 paren heeft, wint; hebben beide spelers er 16, dan zijn er geen vakjes meer over en eindigt het spel onbeslist (gelijkspel).</translation>
    </message>
    <message>
        <source>A new game can be started at any time with File...New Game... or F5, or with New Game... on the pop-up menu that a right click anywhere on the game opens. The New Game window offers two modes, &apos;Human vs. Human&apos; and &apos;Human vs. Computer&apos;.</source>
        <translation>Met Bestand...Nieuw&#xa0;spel... of F5 start je op elk moment een nieuw spel, en ook met Nieuw&#xa0;spel... in het snelmenu dat opent als je ergens in het spel met de rechtermuisknop klikt. Het venster Nieuw&#xa0;spel biedt twee spelvormen: ‘Mens tegen mens’ en ‘Mens tegen computer’.</translation>
    </message>
    <message>
        <source>If playing against the computer, select the desired skill level:</source>
        <translation>Speel je tegen de computer, kies dan het gewenste niveau:</translation>
    </message>
    <message>
        <source>Type the players&apos; names and click OK. Cancel, or the window&apos;s close box, leaves the New Game window without starting a game.</source>
        <translation>Typ de namen van de spelers en klik op OK. Met Annuleren of de sluitknop van het venster verlaat je het venster Nieuw&#xa0;spel zonder een spel te starten.</translation>
    </message>
    <message>
        <source>When a name is changed while the game runs from a disk that cannot hold the records file, the win, loss and tie totals of both players start again from zero with the new game. Otherwise the stored records of names already known are fetched and shown on the board.</source>
        <translation>Verander je een naam terwijl het spel draait vanaf een schijf waarop het resultatenbestand niet kan staan, dan beginnen de aantallen gewonnen, verloren en gelijke spellen van beide spelers bij het nieuwe spel weer bij nul. Anders worden de opgeslagen resultaten van al bekende namen opgehaald en in het spelvenster getoond.</translation>
    </message>
    <message>
        <source>To play, click two squares; the same square cannot be chosen twice in one turn. A pop-up then tells whether the two squares match, and the move count goes up by one (and the match count too, for a match). Click OK to go on.</source>
        <translation>Om te spelen klik je op twee vakjes; hetzelfde vakje kun je niet twee keer in één beurt kiezen. Een melding laat dan zien of de twee vakjes een paar zijn, en het aantal zetten gaat met één omhoog (bij een paar ook het aantal paren). Klik op OK om verder te gaan.</translation>
    </message>
    <message>
        <source>When playing against the computer, the computer then chooses its two squares at once, highlights them so that they can be looked over, and announces whether it found a match. Click OK to go on.</source>
        <translation>Speel je tegen de computer, dan kiest de computer daarna meteen zijn twee vakjes, markeert ze zodat je ze kunt bekijken en meldt of hij een paar heeft gevonden. Klik op OK om verder te gaan.</translation>
    </message>
    <message>
        <source>When a match wins the game while squares are still left, the winner may start a new game or keep playing; when play goes on, a pop-up offers a new game once every square has been used.</source>
        <translation>Beslist een paar het spel terwijl er nog vakjes over zijn, dan kan de winnaar een nieuw spel starten of doorspelen; speel je door, dan biedt een melding een nieuw spel aan zodra alle vakjes zijn gebruikt.</translation>
    </message>
    <message>
        <source>To cheat and see every value, choose View...Cheat Mode (F12). Cheat mode can be switched on and off at any time while the game waits for a player to choose a square.</source>
        <translation>Wil je spieken en alle waarden zien, kies dan Beeld...Spiekmodus (F12). De spiekmodus kun je op elk moment aan- en uitzetten zolang het spel wacht tot een speler een vakje kiest.</translation>
    </message>
    <message>
        <source>1) Variable Grid Size</source>
        <translation>1) Instelbare veldgrootte</translation>
    </message>
    <message>
        <source>Players can choose from six different grid sizes:</source>
        <translation>Spelers kunnen kiezen uit zes veldgroottes:</translation>
    </message>
    <message>
        <source>       3 X 3  -    8 squares                     6 X 6  -  36 squares</source>
        <translation>       3 X 3  -    8 vakjes                      6 X 6  -  36 vakjes</translation>
    </message>
    <message>
        <source>       4 X 4  -  16 squares                     7 X 7  -  48 squares</source>
        <translation>       4 X 4  -  16 vakjes                      7 X 7  -  48 vakjes</translation>
    </message>
    <message>
        <source>       5 X 5  -  24 squares                     8 X 8  -  64 squares</source>
        <translation>       5 X 5  -  24 vakjes                      8 X 8  -  64 vakjes</translation>
    </message>
    <message>
        <source>2) Random Number Assignment</source>
        <translation>2) Willekeurige verdeling van de getallen</translation>
    </message>
    <message>
        <source>Every new game deals the numbers to the squares in a new random order.</source>
        <translation>Elk nieuw spel verdeelt de getallen in een nieuwe willekeurige volgorde over de vakjes.</translation>
    </message>
    <message>
        <source>3) Random Computer Play Mode</source>
        <translation>3) Willekeurig spel van de computer</translation>
    </message>
    <message>
        <source>On its turn the computer first looks among the squares it has memorized for a pair. Failing that, it picks a square at random and looks in its memory for that square&apos;s partner; failing that too, it picks the second square at random.</source>
        <translation>Als de computer aan de beurt is, zoekt hij eerst een paar tussen de vakjes die hij heeft onthouden. Lukt dat niet, dan kiest hij willekeurig een vakje en zoekt hij in zijn geheugen naar de partner van dat vakje; lukt ook dat niet, dan kiest hij het tweede vakje willekeurig.</translation>
    </message>
    <message>
        <source>Squares the computer picks at random show the usual grey text; squares it picks from memory show red text.</source>
        <translation>Vakjes die de computer willekeurig kiest, tonen de gewone grijze tekst; vakjes die hij uit zijn geheugen kiest, tonen rode tekst.</translation>
    </message>
    <message>
        <source>4) Variable Computer Skill Level</source>
        <translation>4) Instelbaar computerniveau</translation>
    </message>
    <message>
        <source>The computer can remember 0, 10, 25, 50 or 100 % of the values turned up in either player&apos;s turns. At the middle levels, which values it keeps is left to chance and differs from game to game.</source>
        <translation>De computer kan 0, 10, 25, 50 of 100% onthouden van de waarden die in de beurten van beide spelers worden omgedraaid. Op de middelste niveaus bepaalt het toeval welke waarden hij onthoudt, en dat verschilt per spel.</translation>
    </message>
    <message>
        <source>5) Cheat Mode (F12)</source>
        <translation>5) Spiekmodus (F12)</translation>
    </message>
    <message>
        <source>Cheat mode shows or hides all values. Against the computer, the squares still in play that the computer has memorized show red text.</source>
        <translation>De spiekmodus toont of verbergt alle waarden. Tegen de computer tonen de vakjes die nog in het spel zijn en die de computer heeft onthouden, rode tekst.</translation>
    </message>
    <message>
        <source>6) Statistics (F9)</source>
        <translation>6) Statistieken (F9)</translation>
    </message>
    <message>
        <source>When the game runs from a rewritable disk (not a CD), it keeps win, loss and tie records for up to 15 players and shows them together in a table that sorts by any column you click.</source>
        <translation>Draait het spel vanaf een beschrijfbare schijf (geen cd), dan houdt het de gewonnen, verloren en gelijke spellen van maximaal 15 spelers bij en toont het die samen in een tabel die je sorteert door op een kolom te klikken.</translation>
    </message>
    <message>
        <source>7) Options (CTRL O)</source>
        <translation>7) Opties (Ctrl+O)</translation>
    </message>
    <message>
        <source>A default start-up configuration can be stored; it is used each time the program starts and is made of:</source>
        <translation>Je kunt standaardinstellingen voor het opstarten opslaan; ze gelden telkens als het programma start en bestaan uit:</translation>
    </message>
    <message>
        <source>       Grid Size            Computer Mode            Computer Skill Level</source>
        <translation>       Veldgrootte            Spelvorm            Computerniveau</translation>
    </message>
    <message>
        <source>8) New Game Displays Current Settings (F5)</source>
        <translation>8) Nieuw spel toont de huidige instellingen (F5)</translation>
    </message>
    <message>
        <source>The New Game window opens with the current mode and player names. Changes abandoned with Cancel or the close box are discarded, and the current settings appear again the next time the window opens.</source>
        <translation>Het venster Nieuw&#xa0;spel opent met de huidige spelvorm en spelersnamen. Wijzigingen die je met Annuleren of de sluitknop afbreekt, vervallen, en de volgende keer dat het venster opent, staan de huidige instellingen er weer.</translation>
    </message>
    <message>
        <source>9) Help and Statistics Window Position and Size is Retained (F1)</source>
        <translation>9) Help- en statistiekvenster onthouden positie en grootte (F1)</translation>
    </message>
    <message>
        <source>A Help or Statistics window that was moved or resized before it was closed opens again at the same place and in the same size.</source>
        <translation>Een help- of statistiekvenster dat je voor het sluiten hebt verplaatst of groter of kleiner hebt gemaakt, opent weer op dezelfde plek en in dezelfde grootte.</translation>
    </message>
    <message>
        <source>When the game runs from a writable disk, it keeps a default configuration file that can be changed. Its settings are loaded into the New Game window for the first game after the program starts, and only for that game.</source>
        <translation>Draait het spel vanaf een beschrijfbare schijf, dan houdt het een aanpasbaar bestand met standaardinstellingen bij. Die instellingen worden in het venster Nieuw&#xa0;spel geladen voor het eerste spel nadat het programma is gestart, en alleen voor dat spel.</translation>
    </message>
    <message>
        <source>The Options window opens from File...Options or CTRL O and sets the default grid size, computer mode and computer skill level.</source>
        <translation>Het venster Opties open je met Bestand...Opties of Ctrl+O; daarin stel je de standaardveldgrootte, de spelvorm en het computerniveau in.</translation>
    </message>
    <message>
        <source>The settings file, DefaultSettings.dat, lies in the same directory as the program&apos;s executable, TalvoConcentration, when the game runs from the folder it was built in. An installed game keeps it in the user&apos;s data folder instead: ~/.local/share/talvo-concentration, or $XDG_DATA_HOME/talvo-concentration when XDG_DATA_HOME is set.</source>
        <translation>Het instellingenbestand, DefaultSettings.dat, staat in dezelfde map als het uitvoerbare bestand van het programma, TalvoConcentration, als het spel draait vanuit de map waarin het is gebouwd. Een geïnstalleerd spel bewaart het in plaats daarvan in de gegevensmap van de gebruiker: ~/.local/share/talvo-concentration, of $XDG_DATA_HOME/talvo-concentration als XDG_DATA_HOME is ingesteld.</translation>
    </message>
    <message>
        <source>There are six grid sizes. Every square needs a partner, so the number of squares must be even; the grids with an odd number of rows leave out their centre square.</source>
        <translation>Er zijn zes veldgroottes. Elk vakje heeft een partner nodig, dus het aantal vakjes moet even zijn; op velden met een oneven aantal rijen ontbreekt het middelste vakje.</translation>
    </message>
    <message>
        <source>       3 X 3  -    8 squares</source>
        <translation>       3 X 3  -    8 vakjes</translation>
    </message>
    <message>
        <source>       4 X 4  -  16 squares</source>
        <translation>       4 X 4  -  16 vakjes</translation>
    </message>
    <message>
        <source>       5 X 5  -  24 squares</source>
        <translation>       5 X 5  -  24 vakjes</translation>
    </message>
    <message>
        <source>       6 X 6  -  36 squares</source>
        <translation>       6 X 6  -  36 vakjes</translation>
    </message>
    <message>
        <source>       7 X 7  -  48 squares</source>
        <translation>       7 X 7  -  48 vakjes</translation>
    </message>
    <message>
        <source>       8 X 8  -  64 squares</source>
        <translation>       8 X 8  -  64 vakjes</translation>
    </message>
    <message>
        <source>When a new game starts (F5), each player picks a name from the list of players or types a new one. Up to 15 different names are stored; when 15 exist and a new name is entered, the name used least recently is deleted to make room.</source>
        <translation>Bij het starten van een nieuw spel (F5) kiest elke speler een naam uit de lijst met spelers of typt een nieuwe. Er worden maximaal 15 verschillende namen bewaard; zijn er al 15 en wordt er een nieuwe naam ingevoerd, dan wordt de naam die het langst niet is gebruikt, verwijderd om plaats te maken.</translation>
    </message>
    <message>
        <source>Three names are never deleted: &apos;Computer&apos;, &apos;Anonymous 1&apos; and &apos;Anonymous 2&apos;. The two anonymous records start again at zero every time the program starts, while the computer&apos;s scores carry over from one run to the next.</source>
        <translation>Drie namen worden nooit verwijderd: ‘Computer’, ‘Anonymous 1’ en ‘Anonymous 2’. De resultaten van de twee anonieme spelers beginnen bij elke start van het programma weer bij nul, terwijl de resultaten van de computer bewaard blijven als het programma opnieuw start.</translation>
    </message>
    <message>
        <source>Names are put into title case (the first letter of each word a capital), so that names differing only in case are not taken for different players, and they are cut to 15 characters.</source>
        <translation>Namen krijgen aan het begin van elk woord een hoofdletter, zodat namen die alleen in hoofd- en kleine letters verschillen, niet voor verschillende spelers worden aangezien, en ze worden ingekort tot 15&#xa0;tekens.</translation>
    </message>
    <message>
        <source>View...Statistics (F9) shows the statistics of all players. Clicking a column sorts the table by that column, and clicking the same column again reverses the order.</source>
        <translation>Beeld...Statistieken (F9) toont de statistieken van alle spelers. Klik je op een kolom, dan wordt de tabel op die kolom gesorteerd; klik je nog eens op dezelfde kolom, dan wordt de volgorde omgedraaid.</translation>
    </message>
    <message>
        <source>Update loads the latest statistics. A new name enters the records file as soon as a game starts with it, so it can appear in the table before its first game ends.</source>
        <translation>Bijwerken laadt de nieuwste statistieken. Een nieuwe naam komt in het resultatenbestand zodra er een spel mee begint, dus hij kan al in de tabel staan voordat zijn eerste spel voorbij is.</translation>
    </message>
    <message>
        <source>Reset deletes the records of all players except &apos;Computer&apos;, &apos;Anonymous 1&apos; and &apos;Anonymous 2&apos;, and sets their W | L | T totals to 0.</source>
        <translation>Wissen verwijdert de resultaten van alle spelers behalve ‘Computer’, ‘Anonymous 1’ en ‘Anonymous 2’, en zet hun W | V | G op 0.</translation>
    </message>
    <message>
        <source>Statistics for a set of players need a rewritable disk. From a CD or another write-protected disk only the two current players are counted, and changing either name sets both players&apos; W | L | T scores to 0.</source>
        <translation>Statistieken voor een groep spelers hebben een beschrijfbare schijf nodig. Vanaf een cd of een andere schrijfbeveiligde schijf worden alleen de twee huidige spelers geteld, en als je een van beide namen verandert, gaan de W | V | G van beide spelers naar 0.</translation>
    </message>
    <message>
        <source>The records file, PlayerRecords.dat, lies in the same directory as the settings file: beside the program&apos;s executable when the game runs from the folder it was built in, and in the user&apos;s data folder for an installed game, ~/.local/share/talvo-concentration, or $XDG_DATA_HOME/talvo-concentration when XDG_DATA_HOME is set.</source>
        <translation>Het resultatenbestand, PlayerRecords.dat, staat in dezelfde map als het instellingenbestand: naast het uitvoerbare bestand van het programma als het spel draait vanuit de map waarin het is gebouwd, en bij een geïnstalleerd spel in de gegevensmap van de gebruiker, ~/.local/share/talvo-concentration, of $XDG_DATA_HOME/talvo-concentration als XDG_DATA_HOME is ingesteld.</translation>
    </message>
    <message>
        <source>Player 1 can play against the computer, which plays at one of five skill levels:</source>
        <translation>Speler 1 kan tegen de computer spelen, op een van vijf niveaus:</translation>
    </message>
    <message>
        <source>On its turn the computer first looks among its memorized values for a pair. Failing that, it picks a random square from the squares still in play whose values it does not know, and looks in its memory for that square&apos;s partner; failing that too, it picks a second unknown square.</source>
        <translation>Als de computer aan de beurt is, zoekt hij eerst een paar tussen de waarden die hij heeft onthouden. Lukt dat niet, dan kiest hij willekeurig een vakje uit de vakjes in het spel waarvan hij de waarde niet kent, en zoekt hij in zijn geheugen naar de partner van dat vakje; lukt ook dat niet, dan kiest hij een tweede onbekend vakje.</translation>
    </message>
    <message>
        <source>Squares the computer chooses at random show the default grey text; squares chosen from memory show red text.</source>
        <translation>Vakjes die de computer willekeurig kiest, tonen de gewone grijze tekst; vakjes die hij uit zijn geheugen kiest, tonen rode tekst.</translation>
    </message>
    <message>
        <source>At Easy, Medium and Difficult the computer remembers only 10 %, 25 % and 50 % of the squares it sees. The share is fixed for each level, but which squares are remembered is left to chance and differs from game to game.</source>
        <translation>Op Makkelijk, Gemiddeld en Moeilijk onthoudt de computer maar 10%, 25% en 50% van de vakjes die hij ziet. Het aandeel ligt per niveau vast, maar welke vakjes hij onthoudt, bepaalt het toeval, en dat verschilt per spel.</translation>
    </message>
    <message>
        <source>Unknown squares are chosen at random, in a pattern that differs from game to game, so that the computer plays more like a person.</source>
        <translation>Onbekende vakjes worden willekeurig gekozen, in een patroon dat per spel verschilt, zodat de computer meer als een mens speelt.</translation>
    </message>
    <message>
        <source>View...Cheat Mode (F12) reveals every value. A pair matched while cheat mode is on has its values hidden and its background greyed, but switching cheat mode off and on again shows the values of the matched squares as well.</source>
        <translation>Beeld...Spiekmodus (F12) toont alle waarden. Bij een paar dat wordt gevonden terwijl de spiekmodus aanstaat, worden de waarden verborgen en wordt de achtergrond grijs, maar als je de spiekmodus uit- en weer aanzet, zie je ook de waarden van de gevonden vakjes.</translation>
    </message>
    <message>
        <source>Against the computer, a square still in play whose value the computer has memorized shows red text; the other squares in play show grey text.</source>
        <translation>Tegen de computer toont een vakje dat nog in het spel is en waarvan de computer de waarde heeft onthouden, rode tekst; de andere vakjes in het spel tonen grijze tekst.</translation>
    </message>
    <message>
        <source>Cheat mode is most fun against the computer at Easy, Medium or Difficult: you can watch which squares it memorizes (red) and which it forgets, and whether it picks from memory or at random.</source>
        <translation>De spiekmodus is het leukst tegen de computer op Makkelijk, Gemiddeld of Moeilijk: je ziet welke vakjes hij onthoudt (rood) en welke hij vergeet, en of hij uit zijn geheugen kiest of willekeurig.</translation>
    </message>
    <message>
        <source>Cheat mode is also a way to look over the board after a win or a tie: declining the new game on the pop-up that announces a winner, a tie or an empty grid keeps the board, and cheat mode then shows every value.</source>
        <translation>Met de spiekmodus kun je ook het speelveld bekijken na een overwinning of gelijkspel: sla je in de melding van een winnaar, een gelijkspel of een leeg speelveld het nieuwe spel af, dan blijft het speelveld liggen en toont de spiekmodus alle waarden.</translation>
    </message>
    <message>
        <source>Whether the computer memorizes a square is decided when the square is chosen, but its text turns red only when the computer&apos;s turn ends, as the player clicks &apos;OK&apos; on the &apos;Match = No&apos; pop-up. In cheat mode this shows whether the computer took its pair from memory or at random.</source>
        <translation>Of de computer een vakje onthoudt, wordt bepaald als het vakje wordt gekozen, maar de tekst wordt pas rood als de beurt van de computer eindigt, wanneer de speler in de melding ‘Paar = Nee’ op ‘OK’ klikt. In de spiekmodus zie je zo of de computer zijn paar uit zijn geheugen of willekeurig koos.</translation>
    </message>
    <message>
        <source>Squares out of play are disabled: their values are hidden and their background is grey. Cheat mode shows their values again, but a disabled square always draws its text grey, so memorized squares among them cannot be told apart; only squares still in play show red.</source>
        <translation>Vakjes die uit het spel zijn, zijn uitgeschakeld: hun waarden zijn verborgen en hun achtergrond is grijs. De spiekmodus toont hun waarden weer, maar een uitgeschakeld vakje toont zijn tekst altijd grijs, dus onthouden vakjes zijn daartussen niet te herkennen; alleen vakjes die nog in het spel zijn, worden rood.</translation>
    </message>
    <message>
        <source>These notes speak of the 8 X 8 grid, but everything in them holds for every grid size. &apos;Square&apos; and &apos;card&apos; mean the same thing here.</source>
        <translation>Deze notities gaan over het speelveld van 8 X 8, maar alles erin geldt voor elke veldgrootte. ‘Vakje’ en ‘kaart’ betekenen hier hetzelfde.</translation>
    </message>
    <message>
        <source>1) Assigning Random Numbers to the 8 X 8 Grid of Squares</source>
        <translation>1) Willekeurige getallen voor het speelveld van 8 X 8</translation>
    </message>
    <message>
        <source>Two arrays and one variable deal the deck:</source>
        <translation>Twee arrays en één variabele delen de kaarten:</translation>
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
        <translation>intCardDeck heeft 64 elementen, met de getallen 1 tot en met 32 en daarna nog eens 1 tot en met 32.</translation>
    </message>
    <message>
        <source>First card: intRemainingDeckSize is set to 64. A random number from 1 to 64 picks an element of intCardDeck, whose value goes to element 64 of mintDealtCards; the picked element is then overwritten with element 64, and intRemainingDeckSize drops to 63.</source>
        <translation>Eerste kaart: intRemainingDeckSize wordt op 64 gezet. Een willekeurig getal van 1 tot en met 64 kiest een element van intCardDeck, waarvan de waarde naar element 64 van mintDealtCards gaat; daarna wordt het gekozen element overschreven met element 64, en intRemainingDeckSize daalt naar 63.</translation>
    </message>
    <message>
        <source>Second card: a random number from 1 to 63 picks one of the first 63 elements. Its value goes to element 63 of mintDealtCards, the picked element takes the value of element 63, and the deck size drops to 62.</source>
        <translation>Tweede kaart: een willekeurig getal van 1 tot en met 63 kiest een van de eerste 63 elementen. De waarde daarvan gaat naar element 63 van mintDealtCards, het gekozen element krijgt de waarde van element 63, en de stapel slinkt tot 62 kaarten.</translation>
    </message>
    <message>
        <source>And so on for every card: each picked element is replaced by the last element of the shrinking deck, until the last card has been dealt.</source>
        <translation>Zo gaat het verder met elke kaart: elk gekozen element wordt vervangen door het laatste element van de slinkende stapel, tot de laatste kaart is gedeeld.</translation>
    </message>
    <message>
        <source>2) Playing Against the Computer</source>
        <translation>2) Spelen tegen de computer</translation>
    </message>
    <message>
        <source>In computer mode two arrays and one variable keep track of the cards in play:</source>
        <translation>Tegen de computer houden twee arrays en één variabele de kaarten in het spel bij:</translation>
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
        <translation>Elk element van mintComputerMemorizedCards staat in een van drie toestanden:</translation>
    </message>
    <message>
        <source>       -1             Card is out of play</source>
        <translation>       -1             Kaart is uit het spel</translation>
    </message>
    <message>
        <source>        0             Card&apos;s value has not been memorized by the computer</source>
        <translation>        0             De computer heeft de waarde van de kaart niet onthouden</translation>
    </message>
    <message>
        <source>        1, ... , 32 Card&apos;s value has been memorized by the computer and remains in play</source>
        <translation>        1, ... , 32 De computer heeft de waarde van de kaart onthouden en de kaart is nog in het spel</translation>
    </message>
    <message>
        <source>Whenever either player selects a card, a random number from 0 up to (but not including) 1 is compared with the rate of the skill level. If it is smaller, the card&apos;s value is stored in the card&apos;s element; otherwise the element stays 0. A card that is matched and taken out of play gets -1.</source>
        <translation>Telkens als een van beide spelers een kaart kiest, wordt een willekeurig getal van 0 tot (maar niet tot en met) 1 vergeleken met het percentage van het niveau. Is het kleiner, dan wordt de waarde van de kaart in het element van de kaart opgeslagen; anders blijft het element 0. Een kaart die in een gevonden paar uit het spel gaat, krijgt -1.</translation>
    </message>
    <message>
        <source>On its turn the computer first searches mintComputerMemorizedCards for a pair and takes it if there is one; otherwise it picks at random from the unknown cards listed in mintUnknownCardsLocation.</source>
        <translation>Als de computer aan de beurt is, zoekt hij eerst in mintComputerMemorizedCards naar een paar en neemt dat als het er is; anders kiest hij willekeurig uit de onbekende kaarten die in mintUnknownCardsLocation staan.</translation>
    </message>
    <message>
        <source>mintUnknownCardsLocation is a lookup table of the cards in play whose values the computer has not memorized. Every new game sets it to:</source>
        <translation>mintUnknownCardsLocation is een opzoektabel van de kaarten in het spel waarvan de computer de waarde niet heeft onthouden. Elk nieuw spel zet hem op:</translation>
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
        <translation>en mintUnknownCardsCount begint op 64.</translation>
    </message>
    <message>
        <source>Worked example: when card 7 is the first card to be memorized or taken out of play, element 7 is made to point to the card that the last element points to, and the count drops from 64 to 63, so the next random pick draws from 1 to 63.</source>
        <translation>Voorbeeld: als kaart 7 de eerste kaart is die wordt onthouden of uit het spel gaat, gaat element 7 wijzen naar de kaart waar het laatste element naar wijst, en daalt de telling van 64 naar 63, zodat de volgende willekeurige keuze uit 1 tot en met 63 komt.</translation>
    </message>
    <message>
        <source>A second card, say 24, is handled the same way with element 63, which leaves 62 unknown cards.</source>
        <translation>Een tweede kaart, bijvoorbeeld 24, gaat op dezelfde manier met element 63, waarna er 62 onbekende kaarten over zijn.</translation>
    </message>
    <message>
        <source>Once elements no longer point to their own cards, removing card i first searches elements 1 to the count for the one that points to card i, and only then moves the last counted element into it.</source>
        <translation>Zodra elementen niet meer naar hun eigen kaart wijzen, wordt bij het verwijderen van kaart i eerst in de elementen 1 tot en met de telling gezocht naar het element dat naar kaart i wijst, en pas daarna wordt het laatst getelde element daarheen verplaatst.</translation>
    </message>
    <message>
        <source>A random unknown card is therefore always the element at a random position from 1 to the count.</source>
        <translation>Een willekeurige onbekende kaart is dus altijd het element op een willekeurige positie van 1 tot en met de telling.</translation>
    </message>
    <message>
        <source>3) Player Data Array Access</source>
        <translation>3) Toegang tot de arrays met spelersgegevens</translation>
    </message>
    <message>
        <source>The data of the two players sit in variable and control arrays that are reached through the Boolean gblnPlayer1: True (-1) for player 1 and False (0) for player 2.</source>
        <translation>De gegevens van de twee spelers staan in variabele- en besturingsarrays die via de Boolean gblnPlayer1 worden bereikt: True (-1) voor speler 1 en False (0) voor speler 2.</translation>
    </message>
    <message>
        <source>Control arrays cannot have negative indices, so the index used is the negated flag: lblWinPlayer(-gblnPlayer1) is element 1 for player 1 and element 0 for player 2, and every two-element player array is reached the same way.</source>
        <translation>Besturingsarrays kunnen geen negatieve indexen hebben, dus de gebruikte index is de vlag met omgekeerd teken: lblWinPlayer(-gblnPlayer1) is element 1 voor speler 1 en element 0 voor speler 2, en elke spelersarray met twee elementen wordt op dezelfde manier bereikt.</translation>
    </message>
    <message>
        <source>The procedure SwitchPlayer changes players by toggling gblnPlayer1.</source>
        <translation>De procedure SwitchPlayer wisselt van speler door gblnPlayer1 om te zetten.</translation>
    </message>
    <message>
        <source>An enumerated type could have served instead of the Boolean.</source>
        <translation>In plaats van de Boolean had ook een opsommingstype kunnen dienen.</translation>
    </message>
    <message>
        <source>4) Control Arrays</source>
        <translation>4) Besturingsarrays</translation>
    </message>
    <message>
        <source>       lblCard()</source>
        <translation>       lblCard()</translation>
    </message>
    <message>
        <source>       A 64 element label array laid out as an 8 X 8 grid; the caption of lblCard(i) is the value of mintDealtCards(i), and a click on any square passes its index to one click handler.</source>
        <translation>       Een labelarray van 64 elementen, ingedeeld als een speelveld van 8 X 8; het opschrift van lblCard(i) is de waarde van mintDealtCards(i), en een klik op een vakje geeft de index ervan door aan één klikhandler.</translation>
    </message>
    <message>
        <source>       lblNamePlayer()</source>
        <translation>       lblNamePlayer()</translation>
    </message>
    <message>
        <source>       A 2 element label array which displays the names of the two players.</source>
        <translation>       Een labelarray van 2 elementen die de namen van de twee spelers toont.</translation>
    </message>
    <message>
        <source>       lblMatchesPlayer()</source>
        <translation>       lblMatchesPlayer()</translation>
    </message>
    <message>
        <source>       A 2 element label array which displays how many matches (points) the players have accumulated.</source>
        <translation>       Een labelarray van 2 elementen die toont hoeveel paren (punten) de spelers hebben verzameld.</translation>
    </message>
    <message>
        <source>       lblMovesPlayer()</source>
        <translation>       lblMovesPlayer()</translation>
    </message>
    <message>
        <source>       A 2 element label array which displays how many moves each player has made.</source>
        <translation>       Een labelarray van 2 elementen die toont hoeveel zetten elke speler heeft gedaan.</translation>
    </message>
    <message>
        <source>       lblWinPlayer()</source>
        <translation>       lblWinPlayer()</translation>
    </message>
    <message>
        <source>       A 2 element label array which displays how many wins each player has acquired.</source>
        <translation>       Een labelarray van 2 elementen die toont hoeveel spellen elke speler heeft gewonnen.</translation>
    </message>
    <message>
        <source>       lblLossPlayer()</source>
        <translation>       lblLossPlayer()</translation>
    </message>
    <message>
        <source>       A 2 element label array which displays how many losses each player has acquired.</source>
        <translation>       Een labelarray van 2 elementen die toont hoeveel spellen elke speler heeft verloren.</translation>
    </message>
    <message>
        <source>       lblTiePlayer()</source>
        <translation>       lblTiePlayer()</translation>
    </message>
    <message>
        <source>       A 2 element label array which displays how many ties each player has acquired.</source>
        <translation>       Een labelarray van 2 elementen die toont hoeveel gelijkspellen elke speler heeft behaald.</translation>
    </message>
    <message>
        <source>       lblPlayerTurn()</source>
        <translation>       lblPlayerTurn()</translation>
    </message>
    <message>
        <source>       A 2 element label array which displays who&apos;s turn it is.</source>
        <translation>       Een labelarray van 2 elementen die toont wie er aan de beurt is.</translation>
    </message>
    <message>
        <source>       optCardsPerRow()</source>
        <translation>       optCardsPerRow()</translation>
    </message>
    <message>
        <source>       A group of option buttons for selecting the grid size.</source>
        <translation>       Een groep keuzerondjes om de veldgrootte te kiezen.</translation>
    </message>
    <message>
        <source>       optComputerSkillLevel()</source>
        <translation>       optComputerSkillLevel()</translation>
    </message>
    <message>
        <source>       A group of option buttons for selecting the computer&apos;s skill level.</source>
        <translation>       Een groep keuzerondjes om het niveau van de computer te kiezen.</translation>
    </message>
    <message>
        <source>       cboPlayer()</source>
        <translation>       cboPlayer()</translation>
    </message>
    <message>
        <source>       A pair of dropdown combo boxes for selecting two human player names.</source>
        <translation>       Twee keuzelijsten met invoervak om de namen van twee menselijke spelers te kiezen.</translation>
    </message>
    <message>
        <source>Rules of Concentration</source>
        <translation>Spelregels</translation>
    </message>
    <message>
        <source>RULES OF CONCENTRATION</source>
        <translation>SPELREGELS</translation>
    </message>
    <message>
        <source>Playing Concentration</source>
        <translation>Zo speel je</translation>
    </message>
    <message>
        <source>PLAYING CONCENTRATION</source>
        <translation>ZO SPEEL JE</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Functies</translation>
    </message>
    <message>
        <source>FEATURES</source>
        <translation>FUNCTIES</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <translation>OPTIES</translation>
    </message>
    <message>
        <source>Grid Size</source>
        <translation>Veldgrootte</translation>
    </message>
    <message>
        <source>GRID SIZE</source>
        <translation>VELDGROOTTE</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>STATISTICS</source>
        <translation>STATISTIEKEN</translation>
    </message>
    <message>
        <source>Computer Mode</source>
        <translation>Tegen de computer</translation>
    </message>
    <message>
        <source>COMPUTER MODE</source>
        <translation>TEGEN DE COMPUTER</translation>
    </message>
    <message>
        <source>Cheat Mode</source>
        <translation>Spiekmodus</translation>
    </message>
    <message>
        <source>CHEAT MODE</source>
        <translation>SPIEKMODUS</translation>
    </message>
    <message>
        <source>Mode Interactions</source>
        <translation>Spieken tegen de computer</translation>
    </message>
    <message>
        <source>INTERACTION OF CHEAT MODE AND COMPUTER PLAY MODE</source>
        <translation>SPIEKEN TEGEN DE COMPUTER</translation>
    </message>
    <message>
        <source>Programming Notes</source>
        <translation>Technische notities</translation>
    </message>
    <message>
        <source>PROGRAMMING</source>
        <translation>TECHNISCHE NOTITIES</translation>
    </message>
    <message>
        <source>CONCENTRATION  HELP  FILE</source>
        <translation>CONCENTRATION  HELP</translation>
    </message>
    <message>
        <source>Please select a subject by clicking on a topic in the left column.</source>
        <translation>Kies een onderwerp door er in de linkerkolom op te klikken.</translation>
    </message>
</context>
<context>
    <name>MenuItemAccessible</name>
    <message>
        <source>not checked</source>
        <translation>niet aangevinkt</translation>
    </message>
</context>
<context>
    <name>NameCheck</name>
    <message>
        <source>Please select or enter a new name.</source>
        <translation>Kies een naam of voer een nieuwe in.</translation>
    </message>
    <message>
        <source>Missing Name</source>
        <translation>Naam ontbreekt</translation>
    </message>
    <message>
        <source>Human player can not use &apos;Computer&apos; name.</source>
        <translation>Een menselijke speler mag niet ‘Computer’ heten.</translation>
    </message>
    <message>
        <source>Illegal Name</source>
        <translation>Ongeldige naam</translation>
    </message>
    <message>
        <source>Player %1 can&apos;t be &apos;Anonymous %2&apos;.</source>
        <translation>Speler %1 mag niet ‘Anonymous %2’ heten.</translation>
    </message>
    <message>
        <source>Players can&apos;t have the same name.</source>
        <translation>De spelers mogen niet dezelfde naam hebben.</translation>
    </message>
    <message>
        <source>Duplicate Names</source>
        <translation>Dubbele namen</translation>
    </message>
</context>
<context>
    <name>ResultPopup</name>
    <message>
        <source>Congratulations, %1, you have a match!</source>
        <translation>Gefeliciteerd, %1, je hebt een paar!</translation>
    </message>
    <message>
        <source>Sorry, %1, no match.</source>
        <translation>Helaas, %1, geen paar.</translation>
    </message>
    <message numerus="yes">
        <source>%1, you win with %2 matches!</source>
        <translation>
            <numerusform>%1, je wint met %2 paar!</numerusform>
            <numerusform>%1, je wint met %2 paren!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It&apos;s a tie, with %1 matches each.</source>
        <translation>
            <numerusform>Gelijkspel, met elk %1 paar.</numerusform>
            <numerusform>Gelijkspel, met elk %1 paren.</numerusform>
        </translation>
    </message>
    <message>
        <source>There are no more squares left to select.</source>
        <translation>Er zijn geen vakjes meer over om te kiezen.</translation>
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
        <translation>8 vakjes</translation>
    </message>
    <message>
        <source>&amp;4 X 4</source>
        <translation>&amp;4 X 4</translation>
    </message>
    <message>
        <source>16 squares</source>
        <translation>16 vakjes</translation>
    </message>
    <message>
        <source>&amp;5 X 5</source>
        <translation>&amp;5 X 5</translation>
    </message>
    <message>
        <source>24 squares</source>
        <translation>24 vakjes</translation>
    </message>
    <message>
        <source>&amp;6 X 6</source>
        <translation>&amp;6 X 6</translation>
    </message>
    <message>
        <source>36 squares</source>
        <translation>36 vakjes</translation>
    </message>
    <message>
        <source>&amp;7 X 7</source>
        <translation>&amp;7 X 7</translation>
    </message>
    <message>
        <source>48 squares</source>
        <translation>48 vakjes</translation>
    </message>
    <message>
        <source>&amp;8 X 8</source>
        <translation>&amp;8 X 8</translation>
    </message>
    <message>
        <source>64 squares</source>
        <translation>64 vakjes</translation>
    </message>
    <message>
        <source>&amp;Amnestic</source>
        <translation>&amp;Vergeetal</translation>
    </message>
    <message>
        <source>Computer remembers 0% of viewed squares.</source>
        <translation>De computer onthoudt 0% van de bekeken vakjes.</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>Ma&amp;kkelijk</translation>
    </message>
    <message>
        <source>Computer remembers 10% of viewed squares.</source>
        <translation>De computer onthoudt 10% van de bekeken vakjes.</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Gemiddeld</translation>
    </message>
    <message>
        <source>Computer remembers 25% of viewed squares.</source>
        <translation>De computer onthoudt 25% van de bekeken vakjes.</translation>
    </message>
    <message>
        <source>&amp;Difficult</source>
        <translation>Moe&amp;ilijk</translation>
    </message>
    <message>
        <source>Computer remembers 50% of viewed squares.</source>
        <translation>De computer onthoudt 50% van de bekeken vakjes.</translation>
    </message>
    <message>
        <source>&amp;Savant</source>
        <translation>Ge&amp;nie</translation>
    </message>
    <message>
        <source>Computer remembers 100% of viewed squares.</source>
        <translation>De computer onthoudt 100% van de bekeken vakjes.</translation>
    </message>
    <message>
        <source>Human vs. &amp;Computer</source>
        <translation>Mens tegen &amp;computer</translation>
    </message>
    <message>
        <source>Computer will first seach for a matched pair among memorized square(s), then select fresh square(s) at random if necessary.</source>
        <translation>De computer zoekt eerst een paar tussen de onthouden vakjes en kiest zo nodig willekeurig nieuwe vakjes.</translation>
    </message>
    <message>
        <source>Human vs. &amp;Human</source>
        <translation>Mens tegen &amp;mens</translation>
    </message>
    <message>
        <source>Two people take turns selecting pairs of squares.</source>
        <translation>Twee mensen kiezen om de beurt twee vakjes.</translation>
    </message>
    <message>
        <source>Computer Skill Level</source>
        <translation>Computerniveau</translation>
    </message>
    <message>
        <source>Grid Size</source>
        <translation>Veldgrootte</translation>
    </message>
</context>
<context>
    <name>SkillLevel</name>
    <message>
        <source>(Amnestic)</source>
        <translation>(Vergeetal)</translation>
    </message>
    <message>
        <source>Computer remembers 0% of viewed cards.</source>
        <translation>De computer onthoudt 0% van de bekeken vakjes.</translation>
    </message>
    <message>
        <source>(Easy)</source>
        <translation>(Makkelijk)</translation>
    </message>
    <message>
        <source>Computer remembers 10% of viewed cards.</source>
        <translation>De computer onthoudt 10% van de bekeken vakjes.</translation>
    </message>
    <message>
        <source>(Medium)</source>
        <translation>(Gemiddeld)</translation>
    </message>
    <message>
        <source>Computer remembers 25% of viewed cards.</source>
        <translation>De computer onthoudt 25% van de bekeken vakjes.</translation>
    </message>
    <message>
        <source>(Difficult)</source>
        <translation>(Moeilijk)</translation>
    </message>
    <message>
        <source>Computer remembers 50% of viewed cards.</source>
        <translation>De computer onthoudt 50% van de bekeken vakjes.</translation>
    </message>
    <message>
        <source>(Savant)</source>
        <translation>(Genie)</translation>
    </message>
    <message>
        <source>Computer remembers 100% of viewed cards.</source>
        <translation>De computer onthoudt 100% van de bekeken vakjes.</translation>
    </message>
</context>
<context>
    <name>StartApplication</name>
    <message>
        <source>Talvo Concentration needs a graphical session (an X11 or Wayland display): DISPLAY and WAYLAND_DISPLAY are not set.</source>
        <translation>Talvo Concentration heeft een grafische sessie nodig (een X11- of Wayland-scherm): DISPLAY en WAYLAND_DISPLAY zijn niet ingesteld.</translation>
    </message>
    <message>
        <source>Talvo Concentration needs a graphical session (an X11 or Wayland display): the window system could not be reached.</source>
        <translation>Talvo Concentration heeft een grafische sessie nodig (een X11- of Wayland-scherm): het venstersysteem is niet bereikbaar.</translation>
    </message>
    <message>
        <source>Talvo Concentration needs a graphical session (an X11 or Wayland display): this Wayland session offers no X server (XWayland), and Qt&apos;s Wayland plug-in (Debian package qt6-wayland) is not installed.</source>
        <translation>Talvo Concentration heeft een grafische sessie nodig (een X11- of Wayland-scherm): deze Wayland-sessie biedt geen X-server (XWayland), en de Wayland-plug-in van Qt (Debian-pakket qt6-wayland) is niet geïnstalleerd.</translation>
    </message>
</context>
<context>
    <name>StatisticsTable</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Winst</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Verlies</translation>
    </message>
    <message>
        <source>Tie</source>
        <translation>Gelijk</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>Gem.</translation>
    </message>
    <message>
        <source>Last Game Date</source>
        <translation>Laatste spel</translation>
    </message>
    <message>
        <source>%1: wins %2, losses %3, ties %4, average %5.</source>
        <translation>%1: gewonnen %2, verloren %3, gelijk %4, gemiddelde %5.</translation>
    </message>
    <message>
        <source>%1: wins %2, losses %3, ties %4, average %5, last game %6.</source>
        <translation>%1: gewonnen %2, verloren %3, gelijk %4, gemiddelde %5, laatste spel %6.</translation>
    </message>
</context>
<context>
    <name>talvo::NameComboBox</name>
    <message>
        <source>A player&apos;s name cannot hold this character.</source>
        <translation>Dit teken mag niet in een spelersnaam staan.</translation>
    </message>
</context>
<context>
    <name>talvo::ResultPopupDialog</name>
    <message>
        <source>Purple, because the primary colors Red and Blue combine to make Magenta.</source>
        <translation>Paars, omdat de primaire kleuren rood en blauw samen magenta vormen.</translation>
    </message>
    <message>
        <source> Match = Yes</source>
        <translation> Paar = Ja</translation>
    </message>
    <message>
        <source> Match = No</source>
        <translation> Paar = Nee</translation>
    </message>
    <message>
        <source> Winner!</source>
        <translation> Winnaar!</translation>
    </message>
    <message>
        <source> It&apos;s a tie.</source>
        <translation> Gelijkspel.</translation>
    </message>
    <message>
        <source> No more squares.</source>
        <translation> Geen vakjes meer.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Keep Playing</source>
        <translation>&amp;Doorspelen</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nieuw spel</translation>
    </message>
</context>
<context>
    <name>talvo::frmAbout</name>
    <message>
        <source> About Talvo Concentration</source>
        <translation> Over Talvo Concentration</translation>
    </message>
    <message>
        <source>Talvo Concentration</source>
        <translation>Talvo Concentration</translation>
    </message>
    <message>
        <source>Free to play, with no warranty.</source>
        <translation>Gratis te spelen, zonder garantie.</translation>
    </message>
    <message>
        <source>Thinker logo drawn for Talvo.</source>
        <translation>Denkerlogo getekend voor Talvo.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versie: %1</translation>
    </message>
    <message>
        <source>Released: %1</source>
        <translation>Uitgebracht: %1</translation>
    </message>
    <message>
        <source>Written by the Talvo Concentration team</source>
        <translation>Door het team van Talvo Concentration</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>How the About box writes the release day, in the date format of Qt&apos;s QLocale::toString (d day, MMMM month name, yyyy year); the month&apos;s name comes from the language.</extracomment>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>No web browser could be started to open the web site:

%1</source>
        <translation>Er kon geen webbrowser worden gestart om de website te openen:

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
        <translation>Speler 1</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Paren</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Zetten</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>L</source>
        <translation>V</translation>
    </message>
    <message>
        <source>T</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Win, Loss &amp; Tie for current pair of players.</source>
        <translation>Gewonnen, verloren en gelijke spellen van de huidige twee spelers.</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Speler 2</translation>
    </message>
    <message>
        <source>Player&apos;s Turn</source>
        <translation>Aan de beurt</translation>
    </message>
    <message>
        <source>Matches of %1</source>
        <translation>Paren van %1</translation>
    </message>
    <message>
        <source>Moves of %1</source>
        <translation>Zetten van %1</translation>
    </message>
    <message>
        <source>Wins of %1</source>
        <translation>Gewonnen spellen van %1</translation>
    </message>
    <message>
        <source>Losses of %1</source>
        <translation>Verloren spellen van %1</translation>
    </message>
    <message>
        <source>Ties of %1</source>
        <translation>Gelijke spellen van %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;New Game...</source>
        <translation>&amp;Nieuw spel...</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opties...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Af&amp;drukken</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Beel&amp;d</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Statistieken...</translation>
    </message>
    <message>
        <source>Cheat &amp;Mode</source>
        <translation>Spiek&amp;modus</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>&amp;Inhoud...</translation>
    </message>
    <message>
        <source>&amp;About Concentration...</source>
        <translation>&amp;Over Concentration...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>Help &amp;Contents...</source>
        <translation>&amp;Inhoud van Help...</translation>
    </message>
    <message>
        <source>The player records can no longer be saved.

Records, statistics and the Options dialog are switched off until Concentration is started again.</source>
        <translation>De resultaten van de spelers kunnen niet meer worden opgeslagen.

Resultaten, statistieken en het venster Opties blijven uitgeschakeld tot Concentration opnieuw wordt gestart.</translation>
    </message>
    <message>
        <source>Player Records</source>
        <translation>Spelersresultaten</translation>
    </message>
    <message>
        <source>Do you really want to print?          </source>
        <translation>Wil je echt afdrukken?          </translation>
    </message>
    <message>
        <source>Print ?</source>
        <translation>Afdrukken?</translation>
    </message>
    <message>
        <source> Do you really want to quit Concentration?     </source>
        <translation> Wil je Concentration echt afsluiten?     </translation>
    </message>
    <message>
        <source>Quit Concentration?</source>
        <translation>Concentration afsluiten?</translation>
    </message>
</context>
<context>
    <name>talvo::frmHelp</name>
    <message>
        <source> Help - Talvo Concentration</source>
        <translation> Help - Talvo Concentration</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
</context>
<context>
    <name>talvo::frmNewGame</name>
    <message>
        <source> New Game</source>
        <translation> Nieuw spel</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Speler 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Speler 2</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>&amp;Annuleren</translation>
    </message>
</context>
<context>
    <name>talvo::frmOptions</name>
    <message>
        <source> Options</source>
        <translation> Opties</translation>
    </message>
    <message>
        <source>Default Start Up Settings</source>
        <translation>Opstartinstellingen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>&amp;Annuleren</translation>
    </message>
</context>
<context>
    <name>talvo::frmStatistics</name>
    <message>
        <source> Statistics</source>
        <translation> Statistieken</translation>
    </message>
    <message>
        <source>Sorry, there are no player statistics available.

Player records are kept only if Concentration is run from a rewritable disk such as a hard drive or floppy disk.

This game session was probably started from a CDROM or some other write protected disk , which does not permit the storing of a player record file.</source>
        <translation>Helaas zijn er geen spelersstatistieken beschikbaar.

Resultaten van spelers worden alleen bewaard als Concentration draait vanaf een beschrijfbare schijf, zoals een harde schijf of diskette.

Dit spel is waarschijnlijk gestart vanaf een cd-rom of een andere schrijfbeveiligde schijf, waarop geen resultatenbestand kan worden opgeslagen.</translation>
    </message>
    <message>
        <source>Click &apos;Update&apos; or F12 to view the latest records.
Click in each column to sort the records.

Click &apos;Reset&apos; to reset the three default player&apos;s
Win | Loss | Tie scores to 0 | 0 | 0 , and delete all the custom name records. See Help (F1).</source>
        <translation>‘Bijwerken’ of F12 toont de nieuwste resultaten.
Klik op een kolom om de lijst te sorteren.

‘Wissen’ zet W | V | G van de drie vaste spelers
op 0 | 0 | 0 en wist alle andere namen.
Zie Help (F1).</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Resultaten</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Losses</source>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>Ties</source>
        <translation>Gelijk</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Gemiddelde</translation>
    </message>
    <message>
        <source>Last game date</source>
        <translation>Datum laatste spel</translation>
    </message>
    <message>
        <source>Sorts the records by this column.</source>
        <translation>Sorteert de resultaten op deze kolom.</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Bijwerken</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Wissen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>Sorted by %1.</source>
        <translation>Gesorteerd op %1.</translation>
    </message>
    <message>
        <source>WARNING:

This will reset the computer&apos;s record and delete the records for all other players.

Do you really want to delete all the player records?
</source>
        <translation>WAARSCHUWING:

Hiermee worden de resultaten van de computer op nul gezet en de resultaten van alle andere spelers gewist.

Wil je echt alle spelersresultaten wissen?
</translation>
    </message>
    <message>
        <source>Delete All Records</source>
        <translation>Alle resultaten wissen</translation>
    </message>
</context>
</TS>
