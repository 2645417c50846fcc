<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>BoardLook</name>
    <message>
        <source>Please select File...New Game (F5)</source>
        <translation>Scegli File...Nuova partita (F5)</translation>
    </message>
    <message>
        <source>(Skill Level)</source>
        <translation>(Livello)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
</context>
<context>
    <name>BoardSpeech</name>
    <message>
        <source>Row %1, column %2: %3</source>
        <translation>Riga %1, colonna %2: %3</translation>
    </message>
    <message>
        <source>Row %1, column %2, face down, cheat mode shows %3</source>
        <translation>Riga %1, colonna %2, coperta, la modalità trucchi mostra %3</translation>
    </message>
    <message>
        <source>Row %1, column %2, face down</source>
        <translation>Riga %1, colonna %2, coperta</translation>
    </message>
    <message>
        <source>Row %1, column %2, taken, cheat mode shows %3</source>
        <translation>Riga %1, colonna %2, tolta dal gioco, la modalità trucchi mostra %3</translation>
    </message>
    <message>
        <source>Row %1, column %2, taken</source>
        <translation>Riga %1, colonna %2, tolta dal gioco</translation>
    </message>
    <message>
        <source>Its number is red.</source>
        <translation>Il suo numero è rosso.</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3.</source>
        <translation>Riga %1, colonna %2: %3.</translation>
    </message>
    <message>
        <source>%1 turned up row %2, column %3: %4, and row %5, column %6: %7.</source>
        <translation>%1 ha scoperto la casella in riga %2, colonna %3: %4, e quella in riga %5, colonna %6: %7.</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <translation>Tocca a %1.</translation>
    </message>
    <message>
        <source>Both squares are face down again.</source>
        <translation>Le due caselle tornano coperte.</translation>
    </message>
    <message>
        <source>Both squares are taken.</source>
        <translation>Le due caselle escono dal gioco.</translation>
    </message>
    <message>
        <source>New game on the %1 X %1 grid.</source>
        <translation>Nuova partita sulla griglia %1 X %1.</translation>
    </message>
    <message>
        <source>The arrow keys move over the squares, Space or Enter turns one up, and F8 says the scores.</source>
        <translation>Con i tasti freccia ti sposti tra le caselle, Spazio o Invio ne scopre una e F8 legge i punteggi.</translation>
    </message>
    <message>
        <source>No game is dealt yet: F5 starts a new game.</source>
        <translation>Nessuna partita in corso: premi F5 per iniziarne una nuova.</translation>
    </message>
    <message>
        <source>Cheat mode on: every square shows its number.</source>
        <translation>Modalità trucchi attivata: ogni casella mostra il suo numero.</translation>
    </message>
    <message>
        <source>Cheat mode off.</source>
        <translation>Modalità trucchi disattivata.</translation>
    </message>
    <message>
        <source>%1: matches %2, moves %3, wins %4, losses %5, ties %6.</source>
        <translation>%1: coppie %2, mosse %3, vittorie %4, sconfitte %5, pareggi %6.</translation>
    </message>
</context>
<context>
    <name>HelpTopics</name>
    <message>
        <source>       Amnestic:</source>
        <translation>       Amnesico:</translation>
    </message>
    <message>
        <source>       Computer remembers the value of none of the viewed squares</source>
        <translation>       Il computer non ricorda il valore di nessuna delle caselle viste</translation>
    </message>
    <message>
        <source>       Easy:</source>
        <translation>       Facile:</translation>
    </message>
    <message>
        <source>       Computer remembers the value of 10% of the viewed squares</source>
        <translation>       Il computer ricorda il valore del 10% delle caselle viste</translation>
    </message>
    <message>
        <source>       Medium:</source>
        <translation>       Medio:</translation>
    </message>
    <message>
        <source>       Computer remembers the value of 25% of the viewed squares</source>
        <translation>       Il computer ricorda il valore del 25% delle caselle viste</translation>
    </message>
    <message>
        <source>       Difficult:</source>
        <translation>       Difficile:</translation>
    </message>
    <message>
        <source>       Computer remembers the value of 50% of the viewed squares</source>
        <translation>       Il computer ricorda il valore del 50% delle caselle viste</translation>
    </message>
    <message>
        <source>       Savant:</source>
        <translation>       Genio:</translation>
    </message>
    <message>
        <source>       Computer remembers the value of all of the viewed squares</source>
        <translation>       Il computer ricorda il valore di tutte le caselle viste</translation>
    </message>
    <message>
        <source>Two players take turns choosing two squares, one at a time. A chosen square turns from cyan to yellow and shows its number. A player who remembers where the partner of the first square lies can choose it; otherwise the second square is a guess.</source>
        <translation>A turno, ogni giocatore sceglie due caselle, una alla volta. Una casella scelta passa dal ciano al giallo e mostra il suo numero. Chi ricorda dove si trova la gemella della prima casella può sceglierla; altrimenti, per la seconda, tira a indovinare.</translation>
    </message>
    <message>
        <source>A matching pair scores one point and leaves play: both squares turn from yellow to grey and can no longer be chosen. A pair that does not match turns back to question marks on cyan, and either player may choose those squares again.</source>
        <translation>Una coppia trovata vale un punto ed esce dal gioco: le due caselle passano dal giallo al grigio e non si possono più scegliere. Due caselle diverse tornano a mostrare punti interrogativi su sfondo ciano, e ciascun giocatore può sceglierle di nuovo.</translation>
    </message>
    <message>
        <source>On the 8 X 8 grid there are 64 squares and 32 matches. The first player to collect 17 matches wins; when each player has 16, no squares are left and the game is a draw (a tie).</source>
        <translation>Sulla griglia 8 X 8 ci sono 64 caselle e 32 coppie. Vince il primo giocatore che raccoglie 17 coppie; se ognuno ne ha 16, non restano caselle e la partita finisce in parità (pareggio).</translation>
    </message>
    <message>
        <source>A new game can be started at any time with File...New Game... or F5, or with New Game... on the pop-up menu that a right click anywhere on the game opens. The New Game window offers two modes, &apos;Human vs. Human&apos; and &apos;Human vs. Computer&apos;.</source>
        <translation>Puoi iniziare una nuova partita quando vuoi con File...Nuova partita... o F5, oppure con Nuova partita... nel menu a comparsa che si apre con un clic destro in un punto qualsiasi della finestra di gioco. La finestra Nuova partita offre due modalità, «Umano vs. umano» e «Umano vs. computer».</translation>
    </message>
    <message>
        <source>If playing against the computer, select the desired skill level:</source>
        <translation>Se giochi contro il computer, scegli il livello desiderato:</translation>
    </message>
    <message>
        <source>Type the players&apos; names and click OK. Cancel, or the window&apos;s close box, leaves the New Game window without starting a game.</source>
        <translation>Scrivi i nomi dei giocatori e fai clic su OK. Con Annulla, o con il pulsante di chiusura della finestra, esci da Nuova partita senza iniziare a giocare.</translation>
    </message>
    <message>
        <source>When a name is changed while the game runs from a disk that cannot hold the records file, the win, loss and tie totals of both players start again from zero with the new game. Otherwise the stored records of names already known are fetched and shown on the board.</source>
        <translation>Se cambi un nome mentre il gioco gira da un disco che non può contenere il file dei risultati, le vittorie, le sconfitte e i pareggi di entrambi i giocatori ripartono da zero con la nuova partita. Altrimenti i risultati salvati dei nomi già noti vengono caricati e mostrati sul tabellone.</translation>
    </message>
    <message>
        <source>To play, click two squares; the same square cannot be chosen twice in one turn. A pop-up then tells whether the two squares match, and the move count goes up by one (and the match count too, for a match). Click OK to go on.</source>
        <translation>Per giocare, fai clic su due caselle; nello stesso turno non puoi scegliere due volte la stessa casella. Una finestra ti dice poi se le due caselle formano una coppia, e il contatore delle mosse sale di uno (e, se hai trovato una coppia, anche quello delle coppie). Fai clic su OK per continuare.</translation>
    </message>
    <message>
        <source>When playing against the computer, the computer then chooses its two squares at once, highlights them so that they can be looked over, and announces whether it found a match. Click OK to go on.</source>
        <translation>Se giochi contro il computer, poi tocca a lui: sceglie subito le sue due caselle, le evidenzia perché tu possa guardarle e annuncia se ha trovato una coppia. Fai clic su OK per continuare.</translation>
    </message>
    <message>
        <source>When a match wins the game while squares are still left, the winner may start a new game or keep playing; when play goes on, a pop-up offers a new game once every square has been used.</source>
        <translation>Quando una coppia decide la partita e restano ancora caselle, il vincitore può iniziare una nuova partita o continuare a giocare; se il gioco prosegue, una finestra propone una nuova partita appena tutte le caselle sono state usate.</translation>
    </message>
    <message>
        <source>To cheat and see every value, choose View...Cheat Mode (F12). Cheat mode can be switched on and off at any time while the game waits for a player to choose a square.</source>
        <translation>Per barare e vedere tutti i valori, scegli Visualizza...Modalità trucchi (F12). Puoi attivare e disattivare la modalità trucchi in qualsiasi momento mentre il gioco aspetta che un giocatore scelga una casella.</translation>
    </message>
    <message>
        <source>1) Variable Grid Size</source>
        <translation>1) Dimensione della griglia a scelta</translation>
    </message>
    <message>
        <source>Players can choose from six different grid sizes:</source>
        <translation>I giocatori possono scegliere tra sei dimensioni della griglia:</translation>
    </message>
    <message>
        <source>       3 X 3  -    8 squares                     6 X 6  -  36 squares</source>
        <translation>       3 X 3  -    8 caselle                     6 X 6  -  36 caselle</translation>
    </message>
    <message>
        <source>       4 X 4  -  16 squares                     7 X 7  -  48 squares</source>
        <translation>       4 X 4  -  16 caselle                     7 X 7  -  48 caselle</translation>
    </message>
    <message>
        <source>       5 X 5  -  24 squares                     8 X 8  -  64 squares</source>
        <translation>       5 X 5  -  24 caselle                     8 X 8  -  64 caselle</translation>
    </message>
    <message>
        <source>2) Random Number Assignment</source>
        <translation>2) Distribuzione casuale dei numeri</translation>
    </message>
    <message>
        <source>Every new game deals the numbers to the squares in a new random order.</source>
        <translation>Ogni nuova partita distribuisce i numeri sulle caselle in un nuovo ordine casuale.</translation>
    </message>
    <message>
        <source>3) Random Computer Play Mode</source>
        <translation>3) Gioco casuale del computer</translation>
    </message>
    <message>
        <source>On its turn the computer first looks among the squares it has memorized for a pair. Failing that, it picks a square at random and looks in its memory for that square&apos;s partner; failing that too, it picks the second square at random.</source>
        <translation>Al suo turno il computer cerca prima una coppia tra le caselle che ha memorizzato. Se non la trova, sceglie una casella a caso e cerca nella memoria la sua gemella; se non trova neanche quella, sceglie a caso anche la seconda casella.</translation>
    </message>
    <message>
        <source>Squares the computer picks at random show the usual grey text; squares it picks from memory show red text.</source>
        <translation>Le caselle che il computer sceglie a caso hanno il solito testo grigio; quelle che sceglie a memoria hanno il testo rosso.</translation>
    </message>
    <message>
        <source>4) Variable Computer Skill Level</source>
        <translation>4) Livello del computer a scelta</translation>
    </message>
    <message>
        <source>The computer can remember 0, 10, 25, 50 or 100 % of the values turned up in either player&apos;s turns. At the middle levels, which values it keeps is left to chance and differs from game to game.</source>
        <translation>Il computer può ricordare lo 0, il 10, il 25, il 50 o il 100% dei valori scoperti nei turni di entrambi i giocatori. Ai livelli intermedi, quali valori ricorda lo decide il caso, e cambia da una partita all&apos;altra.</translation>
    </message>
    <message>
        <source>5) Cheat Mode (F12)</source>
        <translation>5) Modalità trucchi (F12)</translation>
    </message>
    <message>
        <source>Cheat mode shows or hides all values. Against the computer, the squares still in play that the computer has memorized show red text.</source>
        <translation>La modalità trucchi mostra o nasconde tutti i valori. Contro il computer, le caselle ancora in gioco che il computer ha memorizzato hanno il testo rosso.</translation>
    </message>
    <message>
        <source>6) Statistics (F9)</source>
        <translation>6) Statistiche (F9)</translation>
    </message>
    <message>
        <source>When the game runs from a rewritable disk (not a CD), it keeps win, loss and tie records for up to 15 players and shows them together in a table that sorts by any column you click.</source>
        <translation>Quando il gioco gira da un disco riscrivibile (non da un CD), conserva vittorie, sconfitte e pareggi di un massimo di 15 giocatori e li mostra insieme in una tabella che si ordina secondo la colonna su cui fai clic.</translation>
    </message>
    <message>
        <source>7) Options (CTRL O)</source>
        <translation>7) Opzioni (Ctrl+O)</translation>
    </message>
    <message>
        <source>A default start-up configuration can be stored; it is used each time the program starts and is made of:</source>
        <translation>Puoi salvare una configurazione di avvio predefinita, che vale a ogni avvio del programma ed è composta da:</translation>
    </message>
    <message>
        <source>       Grid Size            Computer Mode            Computer Skill Level</source>
        <translation>       Dimensione griglia            Modalità computer            Livello del computer</translation>
    </message>
    <message>
        <source>8) New Game Displays Current Settings (F5)</source>
        <translation>8) La finestra Nuova partita mostra le impostazioni attuali (F5)</translation>
    </message>
    <message>
        <source>The New Game window opens with the current mode and player names. Changes abandoned with Cancel or the close box are discarded, and the current settings appear again the next time the window opens.</source>
        <translation>La finestra Nuova partita si apre con la modalità e i nomi dei giocatori attuali. Le modifiche abbandonate con Annulla o con il pulsante di chiusura vanno perse, e alla successiva apertura della finestra ricompaiono le impostazioni attuali.</translation>
    </message>
    <message>
        <source>9) Help and Statistics Window Position and Size is Retained (F1)</source>
        <translation>9) Le finestre Guida e Statistiche mantengono posizione e dimensioni (F1)</translation>
    </message>
    <message>
        <source>A Help or Statistics window that was moved or resized before it was closed opens again at the same place and in the same size.</source>
        <translation>Una finestra Guida o Statistiche spostata o ridimensionata prima di essere chiusa si riapre nello stesso punto e con le stesse dimensioni.</translation>
    </message>
    <message>
        <source>When the game runs from a writable disk, it keeps a default configuration file that can be changed. Its settings are loaded into the New Game window for the first game after the program starts, and only for that game.</source>
        <translation>Quando il gioco gira da un disco scrivibile, conserva un file modificabile con la configurazione di avvio predefinita. Le sue impostazioni vengono caricate nella finestra Nuova partita per la prima partita dopo l&apos;avvio del programma, e solo per quella.</translation>
    </message>
    <message>
        <source>The Options window opens from File...Options or CTRL O and sets the default grid size, computer mode and computer skill level.</source>
        <translation>La finestra Opzioni si apre con File...Opzioni o Ctrl+O e imposta la dimensione della griglia, la modalità computer e il livello del computer predefiniti.</translation>
    </message>
    <message>
        <source>The settings file, DefaultSettings.dat, lies in the same directory as the program&apos;s executable, TalvoConcentration, when the game runs from the folder it was built in. An installed game keeps it in the user&apos;s data folder instead: ~/.local/share/talvo-concentration, or $XDG_DATA_HOME/talvo-concentration when XDG_DATA_HOME is set.</source>
        <translation>Il file delle impostazioni, DefaultSettings.dat, si trova nella stessa cartella dell&apos;eseguibile del programma, TalvoConcentration, quando il gioco gira dalla cartella in cui è stato compilato. Un gioco installato lo tiene invece in ~/.local/share/talvo-concentration, nella cartella dei dati dell&apos;utente, o in $XDG_DATA_HOME/talvo-concentration se XDG_DATA_HOME è impostata.</translation>
    </message>
    <message>
        <source>There are six grid sizes. Every square needs a partner, so the number of squares must be even; the grids with an odd number of rows leave out their centre square.</source>
        <translation>Le dimensioni della griglia sono sei. Ogni casella ha bisogno di una gemella, quindi il numero di caselle deve essere pari; le griglie con un numero dispari di righe non hanno la casella centrale.</translation>
    </message>
    <message>
        <source>       3 X 3  -    8 squares</source>
        <translation>       3 X 3  -    8 caselle</translation>
    </message>
    <message>
        <source>       4 X 4  -  16 squares</source>
        <translation>       4 X 4  -  16 caselle</translation>
    </message>
    <message>
        <source>       5 X 5  -  24 squares</source>
        <translation>       5 X 5  -  24 caselle</translation>
    </message>
    <message>
        <source>       6 X 6  -  36 squares</source>
        <translation>       6 X 6  -  36 caselle</translation>
    </message>
    <message>
        <source>       7 X 7  -  48 squares</source>
        <translation>       7 X 7  -  48 caselle</translation>
    </message>
    <message>
        <source>       8 X 8  -  64 squares</source>
        <translation>       8 X 8  -  64 caselle</translation>
    </message>
    <message>
        <source>When a new game starts (F5), each player picks a name from the list of players or types a new one. Up to 15 different names are stored; when 15 exist and a new name is entered, the name used least recently is deleted to make room.</source>
        <translation>All&apos;inizio di una nuova partita (F5), ogni giocatore sceglie un nome dall&apos;elenco dei giocatori o ne scrive uno nuovo. Vengono salvati fino a 15 nomi diversi; quando ce ne sono già 15 e se ne inserisce uno nuovo, il nome usato meno di recente viene cancellato per fare posto.</translation>
    </message>
    <message>
        <source>Three names are never deleted: &apos;Computer&apos;, &apos;Anonymous 1&apos; and &apos;Anonymous 2&apos;. The two anonymous records start again at zero every time the program starts, while the computer&apos;s scores carry over from one run to the next.</source>
        <translation>Tre nomi non vengono mai cancellati: «Computer», «Anonymous 1» e «Anonymous 2». I risultati dei due anonimi ripartono da zero a ogni avvio del programma, mentre i punteggi del computer si conservano da una sessione all&apos;altra.</translation>
    </message>
    <message>
        <source>Names are put into title case (the first letter of each word a capital), so that names differing only in case are not taken for different players, and they are cut to 15 characters.</source>
        <translation>I nomi vengono scritti con l&apos;iniziale maiuscola in ogni parola, perché nomi che differiscono solo per le maiuscole non siano presi per giocatori diversi, e vengono troncati a 15 caratteri.</translation>
    </message>
    <message>
        <source>View...Statistics (F9) shows the statistics of all players. Clicking a column sorts the table by that column, and clicking the same column again reverses the order.</source>
        <translation>Visualizza...Statistiche (F9) mostra le statistiche di tutti i giocatori. Un clic su una colonna ordina la tabella secondo quella colonna, e un altro clic sulla stessa colonna inverte l&apos;ordine.</translation>
    </message>
    <message>
        <source>Update loads the latest statistics. A new name enters the records file as soon as a game starts with it, so it can appear in the table before its first game ends.</source>
        <translation>Il pulsante Aggiorna carica le statistiche più recenti. Un nome nuovo entra nel file dei risultati appena inizia una partita con quel nome, quindi può comparire nella tabella prima che finisca la sua prima partita.</translation>
    </message>
    <message>
        <source>Reset deletes the records of all players except &apos;Computer&apos;, &apos;Anonymous 1&apos; and &apos;Anonymous 2&apos;, and sets their W | L | T totals to 0.</source>
        <translation>Il pulsante Azzera cancella i risultati di tutti i giocatori tranne «Computer», «Anonymous 1» e «Anonymous 2», e porta a 0 i loro totali V | S | P.</translation>
    </message>
    <message>
        <source>Statistics for a set of players need a rewritable disk. From a CD or another write-protected disk only the two current players are counted, and changing either name sets both players&apos; W | L | T scores to 0.</source>
        <translation>Le statistiche di più giocatori richiedono un disco riscrivibile. Da un CD o da un altro disco protetto da scrittura vengono contati solo i due giocatori attuali, e se cambi uno dei due nomi i punteggi V | S | P di entrambi tornano a 0.</translation>
    </message>
    <message>
        <source>The records file, PlayerRecords.dat, lies in the same directory as the settings file: beside the program&apos;s executable when the game runs from the folder it was built in, and in the user&apos;s data folder for an installed game, ~/.local/share/talvo-concentration, or $XDG_DATA_HOME/talvo-concentration when XDG_DATA_HOME is set.</source>
        <translation>Il file dei risultati, PlayerRecords.dat, si trova nella stessa cartella del file delle impostazioni: accanto all&apos;eseguibile del programma quando il gioco gira dalla cartella in cui è stato compilato, e nella cartella dei dati dell&apos;utente per un gioco installato, ~/.local/share/talvo-concentration, oppure $XDG_DATA_HOME/talvo-concentration se XDG_DATA_HOME è impostata.</translation>
    </message>
    <message>
        <source>Player 1 can play against the computer, which plays at one of five skill levels:</source>
        <translation>Il giocatore 1 può sfidare il computer, che gioca a uno di cinque livelli:</translation>
    </message>
    <message>
        <source>On its turn the computer first looks among its memorized values for a pair. Failing that, it picks a random square from the squares still in play whose values it does not know, and looks in its memory for that square&apos;s partner; failing that too, it picks a second unknown square.</source>
        <translation>Al suo turno il computer cerca prima una coppia tra i valori memorizzati. Se non la trova, sceglie a caso una casella ancora in gioco di cui non conosce il valore e cerca nella memoria la sua gemella; se non trova neanche quella, sceglie una seconda casella sconosciuta.</translation>
    </message>
    <message>
        <source>Squares the computer chooses at random show the default grey text; squares chosen from memory show red text.</source>
        <translation>Le caselle che il computer sceglie a caso hanno il testo grigio predefinito; quelle scelte a memoria hanno il testo rosso.</translation>
    </message>
    <message>
        <source>At Easy, Medium and Difficult the computer remembers only 10 %, 25 % and 50 % of the squares it sees. The share is fixed for each level, but which squares are remembered is left to chance and differs from game to game.</source>
        <translation>Ai livelli Facile, Medio e Difficile il computer ricorda solo il 10%, il 25% e il 50% delle caselle che vede. La percentuale è fissa per ogni livello, ma quali caselle ricorda lo decide il caso, e cambia da una partita all&apos;altra.</translation>
    </message>
    <message>
        <source>Unknown squares are chosen at random, in a pattern that differs from game to game, so that the computer plays more like a person.</source>
        <translation>Le caselle sconosciute vengono scelte a caso, con uno schema che cambia da una partita all&apos;altra, perché il computer giochi più come una persona.</translation>
    </message>
    <message>
        <source>View...Cheat Mode (F12) reveals every value. A pair matched while cheat mode is on has its values hidden and its background greyed, but switching cheat mode off and on again shows the values of the matched squares as well.</source>
        <translation>Visualizza...Modalità trucchi (F12) rivela tutti i valori. Una coppia trovata mentre la modalità trucchi è attiva ha i valori nascosti e lo sfondo grigio, ma se disattivi e riattivi la modalità trucchi compaiono anche i valori delle caselle già accoppiate.</translation>
    </message>
    <message>
        <source>Against the computer, a square still in play whose value the computer has memorized shows red text; the other squares in play show grey text.</source>
        <translation>Contro il computer, una casella ancora in gioco di cui il computer ha memorizzato il valore ha il testo rosso; le altre caselle in gioco hanno il testo grigio.</translation>
    </message>
    <message>
        <source>Cheat mode is most fun against the computer at Easy, Medium or Difficult: you can watch which squares it memorizes (red) and which it forgets, and whether it picks from memory or at random.</source>
        <translation>La modalità trucchi è più divertente contro il computer ai livelli Facile, Medio o Difficile: puoi vedere quali caselle memorizza (in rosso) e quali dimentica, e se sceglie a memoria o a caso.</translation>
    </message>
    <message>
        <source>Cheat mode is also a way to look over the board after a win or a tie: declining the new game on the pop-up that announces a winner, a tie or an empty grid keeps the board, and cheat mode then shows every value.</source>
        <translation>La modalità trucchi serve anche a esaminare il tabellone dopo una vittoria o un pareggio: se rifiuti la nuova partita nella finestra che annuncia un vincitore, un pareggio o una griglia vuota, il tabellone resta com&apos;è e la modalità trucchi mostra tutti i valori.</translation>
    </message>
    <message>
        <source>Whether the computer memorizes a square is decided when the square is chosen, but its text turns red only when the computer&apos;s turn ends, as the player clicks &apos;OK&apos; on the &apos;Match = No&apos; pop-up. In cheat mode this shows whether the computer took its pair from memory or at random.</source>
        <translation>Il computer decide se memorizzare una casella nel momento in cui viene scelta, ma il suo testo diventa rosso solo alla fine del turno del computer, quando il giocatore fa clic su «OK» nella finestra «Coppia&#xa0;=&#xa0;No». In modalità trucchi questo mostra se il computer ha preso la sua coppia a memoria o a caso.</translation>
    </message>
    <message>
        <source>Squares out of play are disabled: their values are hidden and their background is grey. Cheat mode shows their values again, but a disabled square always draws its text grey, so memorized squares among them cannot be told apart; only squares still in play show red.</source>
        <translation>Le caselle fuori gioco sono disattivate: i loro valori sono nascosti e lo sfondo è grigio. La modalità trucchi ne mostra di nuovo i valori, ma una casella disattivata mostra sempre il testo in grigio, quindi tra queste non si distinguono quelle memorizzate; solo le caselle ancora in gioco appaiono in rosso.</translation>
    </message>
    <message>
        <source>These notes speak of the 8 X 8 grid, but everything in them holds for every grid size. &apos;Square&apos; and &apos;card&apos; mean the same thing here.</source>
        <translation>Queste note parlano della griglia 8 X 8, ma tutto ciò che dicono vale per ogni dimensione della griglia. Qui «casella» e «carta» indicano la stessa cosa.</translation>
    </message>
    <message>
        <source>1) Assigning Random Numbers to the 8 X 8 Grid of Squares</source>
        <translation>1) Assegnazione di numeri casuali alla griglia 8 X 8</translation>
    </message>
    <message>
        <source>Two arrays and one variable deal the deck:</source>
        <translation>Due array e una variabile distribuiscono il mazzo:</translation>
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
        <translation>intCardDeck ha 64 elementi, che contengono i numeri da 1 a 32 e poi di nuovo da 1 a 32.</translation>
    </message>
    <message>
        <source>First card: intRemainingDeckSize is set to 64. A random number from 1 to 64 picks an element of intCardDeck, whose value goes to element 64 of mintDealtCards; the picked element is then overwritten with element 64, and intRemainingDeckSize drops to 63.</source>
        <translation>Prima carta: intRemainingDeckSize vale 64. Un numero casuale da 1 a 64 sceglie un elemento di intCardDeck, il cui valore va nell&apos;elemento 64 di mintDealtCards; l&apos;elemento scelto viene poi sovrascritto con l&apos;elemento 64, e intRemainingDeckSize scende a 63.</translation>
    </message>
    <message>
        <source>Second card: a random number from 1 to 63 picks one of the first 63 elements. Its value goes to element 63 of mintDealtCards, the picked element takes the value of element 63, and the deck size drops to 62.</source>
        <translation>Seconda carta: un numero casuale da 1 a 63 sceglie uno dei primi 63 elementi. Il suo valore va nell&apos;elemento 63 di mintDealtCards, l&apos;elemento scelto prende il valore dell&apos;elemento 63, e la dimensione del mazzo scende a 62.</translation>
    </message>
    <message>
        <source>And so on for every card: each picked element is replaced by the last element of the shrinking deck, until the last card has been dealt.</source>
        <translation>E così via per ogni carta: ogni elemento scelto viene sostituito dall&apos;ultimo elemento del mazzo che si accorcia, finché non è stata distribuita l&apos;ultima carta.</translation>
    </message>
    <message>
        <source>2) Playing Against the Computer</source>
        <translation>2) Giocare contro il computer</translation>
    </message>
    <message>
        <source>In computer mode two arrays and one variable keep track of the cards in play:</source>
        <translation>In modalità computer due array e una variabile tengono traccia delle carte in gioco:</translation>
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
        <translation>Ogni elemento di mintComputerMemorizedCards si trova in uno di tre stati:</translation>
    </message>
    <message>
        <source>       -1             Card is out of play</source>
        <translation>       -1             La carta è fuori gioco</translation>
    </message>
    <message>
        <source>        0             Card&apos;s value has not been memorized by the computer</source>
        <translation>        0             Il computer non ha memorizzato il valore della carta</translation>
    </message>
    <message>
        <source>        1, ... , 32 Card&apos;s value has been memorized by the computer and remains in play</source>
        <translation>        1, ... , 32 Il computer ha memorizzato il valore della carta, che resta in gioco</translation>
    </message>
    <message>
        <source>Whenever either player selects a card, a random number from 0 up to (but not including) 1 is compared with the rate of the skill level. If it is smaller, the card&apos;s value is stored in the card&apos;s element; otherwise the element stays 0. A card that is matched and taken out of play gets -1.</source>
        <translation>Ogni volta che un giocatore sceglie una carta, un numero casuale da 0 fino a 1 (escluso) viene confrontato con la percentuale del livello. Se è minore, il valore della carta viene salvato nel suo elemento; altrimenti l&apos;elemento resta 0. Una carta accoppiata e tolta dal gioco riceve -1.</translation>
    </message>
    <message>
        <source>On its turn the computer first searches mintComputerMemorizedCards for a pair and takes it if there is one; otherwise it picks at random from the unknown cards listed in mintUnknownCardsLocation.</source>
        <translation>Al suo turno il computer cerca prima una coppia in mintComputerMemorizedCards e, se c&apos;è, la prende; altrimenti sceglie a caso tra le carte sconosciute elencate in mintUnknownCardsLocation.</translation>
    </message>
    <message>
        <source>mintUnknownCardsLocation is a lookup table of the cards in play whose values the computer has not memorized. Every new game sets it to:</source>
        <translation>mintUnknownCardsLocation è una tabella di consultazione delle carte in gioco di cui il computer non ha memorizzato il valore. Ogni nuova partita la imposta così:</translation>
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
        <translation>e mintUnknownCardsCount viene inizializzato a 64.</translation>
    </message>
    <message>
        <source>Worked example: when card 7 is the first card to be memorized or taken out of play, element 7 is made to point to the card that the last element points to, and the count drops from 64 to 63, so the next random pick draws from 1 to 63.</source>
        <translation>Esempio: quando la carta 7 è la prima a essere memorizzata o tolta dal gioco, l&apos;elemento 7 viene fatto puntare alla carta a cui punta l&apos;ultimo elemento, e il conteggio scende da 64 a 63, così la successiva estrazione casuale avviene tra 1 e 63.</translation>
    </message>
    <message>
        <source>A second card, say 24, is handled the same way with element 63, which leaves 62 unknown cards.</source>
        <translation>Una seconda carta, per esempio la 24, viene trattata allo stesso modo con l&apos;elemento 63, e restano 62 carte sconosciute.</translation>
    </message>
    <message>
        <source>Once elements no longer point to their own cards, removing card i first searches elements 1 to the count for the one that points to card i, and only then moves the last counted element into it.</source>
        <translation>Quando gli elementi non puntano più alle proprie carte, per togliere la carta i si cerca prima, tra gli elementi da 1 al conteggio, quello che punta alla carta i, e solo dopo vi si sposta l&apos;ultimo elemento contato.</translation>
    </message>
    <message>
        <source>A random unknown card is therefore always the element at a random position from 1 to the count.</source>
        <translation>Una carta sconosciuta a caso è quindi sempre l&apos;elemento in una posizione casuale tra 1 e il conteggio.</translation>
    </message>
    <message>
        <source>3) Player Data Array Access</source>
        <translation>3) Accesso agli array dei dati dei giocatori</translation>
    </message>
    <message>
        <source>The data of the two players sit in variable and control arrays that are reached through the Boolean gblnPlayer1: True (-1) for player 1 and False (0) for player 2.</source>
        <translation>I dati dei due giocatori stanno in array di variabili e di controlli a cui si accede tramite il booleano gblnPlayer1: True (-1) per il giocatore 1 e False (0) per il giocatore 2.</translation>
    </message>
    <message>
        <source>Control arrays cannot have negative indices, so the index used is the negated flag: lblWinPlayer(-gblnPlayer1) is element 1 for player 1 and element 0 for player 2, and every two-element player array is reached the same way.</source>
        <translation>Gli array di controlli non possono avere indici negativi, quindi l&apos;indice usato è il flag cambiato di segno: lblWinPlayer(-gblnPlayer1) è l&apos;elemento 1 per il giocatore 1 e l&apos;elemento 0 per il giocatore 2, e a ogni array di due elementi dei giocatori si accede allo stesso modo.</translation>
    </message>
    <message>
        <source>The procedure SwitchPlayer changes players by toggling gblnPlayer1.</source>
        <translation>La procedura SwitchPlayer cambia giocatore invertendo gblnPlayer1.</translation>
    </message>
    <message>
        <source>An enumerated type could have served instead of the Boolean.</source>
        <translation>Al posto del booleano si sarebbe potuto usare un tipo enumerato.</translation>
    </message>
    <message>
        <source>4) Control Arrays</source>
        <translation>4) Array di controlli</translation>
    </message>
    <message>
        <source>       lblCard()</source>
        <translation>       lblCard()</translation>
    </message>
    <message>
        <source>       A 64 element label array laid out as an 8 X 8 grid; the caption of lblCard(i) is the value of mintDealtCards(i), and a click on any square passes its index to one click handler.</source>
        <translation>       Un array di 64 etichette disposto come una griglia 8 X 8; il testo di lblCard(i) è il valore di mintDealtCards(i), e un clic su una casella qualsiasi passa il suo indice a un unico gestore dei clic.</translation>
    </message>
    <message>
        <source>       lblNamePlayer()</source>
        <translation>       lblNamePlayer()</translation>
    </message>
    <message>
        <source>       A 2 element label array which displays the names of the two players.</source>
        <translation>       Un array di 2 etichette che mostra i nomi dei due giocatori.</translation>
    </message>
    <message>
        <source>       lblMatchesPlayer()</source>
        <translation>       lblMatchesPlayer()</translation>
    </message>
    <message>
        <source>       A 2 element label array which displays how many matches (points) the players have accumulated.</source>
        <translation>       Un array di 2 etichette che mostra quante coppie (punti) hanno accumulato i giocatori.</translation>
    </message>
    <message>
        <source>       lblMovesPlayer()</source>
        <translation>       lblMovesPlayer()</translation>
    </message>
    <message>
        <source>       A 2 element label array which displays how many moves each player has made.</source>
        <translation>       Un array di 2 etichette che mostra quante mosse ha fatto ogni giocatore.</translation>
    </message>
    <message>
        <source>       lblWinPlayer()</source>
        <translation>       lblWinPlayer()</translation>
    </message>
    <message>
        <source>       A 2 element label array which displays how many wins each player has acquired.</source>
        <translation>       Un array di 2 etichette che mostra quante vittorie ha ottenuto ogni giocatore.</translation>
    </message>
    <message>
        <source>       lblLossPlayer()</source>
        <translation>       lblLossPlayer()</translation>
    </message>
    <message>
        <source>       A 2 element label array which displays how many losses each player has acquired.</source>
        <translation>       Un array di 2 etichette che mostra quante sconfitte ha subito ogni giocatore.</translation>
    </message>
    <message>
        <source>       lblTiePlayer()</source>
        <translation>       lblTiePlayer()</translation>
    </message>
    <message>
        <source>       A 2 element label array which displays how many ties each player has acquired.</source>
        <translation>       Un array di 2 etichette che mostra quanti pareggi ha ottenuto ogni giocatore.</translation>
    </message>
    <message>
        <source>       lblPlayerTurn()</source>
        <translation>       lblPlayerTurn()</translation>
    </message>
    <message>
        <source>       A 2 element label array which displays who&apos;s turn it is.</source>
        <translation>       Un array di 2 etichette che mostra a chi tocca.</translation>
    </message>
    <message>
        <source>       optCardsPerRow()</source>
        <translation>       optCardsPerRow()</translation>
    </message>
    <message>
        <source>       A group of option buttons for selecting the grid size.</source>
        <translation>       Un gruppo di pulsanti di opzione per scegliere la dimensione della griglia.</translation>
    </message>
    <message>
        <source>       optComputerSkillLevel()</source>
        <translation>       optComputerSkillLevel()</translation>
    </message>
    <message>
        <source>       A group of option buttons for selecting the computer&apos;s skill level.</source>
        <translation>       Un gruppo di pulsanti di opzione per scegliere il livello del computer.</translation>
    </message>
    <message>
        <source>       cboPlayer()</source>
        <translation>       cboPlayer()</translation>
    </message>
    <message>
        <source>       A pair of dropdown combo boxes for selecting two human player names.</source>
        <translation>       Due elenchi a discesa modificabili per scegliere i nomi dei due giocatori umani.</translation>
    </message>
    <message>
        <source>Rules of Concentration</source>
        <translation>Regole del gioco</translation>
    </message>
    <message>
        <source>RULES OF CONCENTRATION</source>
        <translation>REGOLE DEL GIOCO</translation>
    </message>
    <message>
        <source>Playing Concentration</source>
        <translation>Come si gioca</translation>
    </message>
    <message>
        <source>PLAYING CONCENTRATION</source>
        <translation>COME SI GIOCA</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funzioni</translation>
    </message>
    <message>
        <source>FEATURES</source>
        <translation>FUNZIONI</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <translation>OPZIONI</translation>
    </message>
    <message>
        <source>Grid Size</source>
        <translation>Dimensione griglia</translation>
    </message>
    <message>
        <source>GRID SIZE</source>
        <translation>DIMENSIONE GRIGLIA</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>STATISTICS</source>
        <translation>STATISTICHE</translation>
    </message>
    <message>
        <source>Computer Mode</source>
        <translation>Modalità computer</translation>
    </message>
    <message>
        <source>COMPUTER MODE</source>
        <translation>MODALITÀ COMPUTER</translation>
    </message>
    <message>
        <source>Cheat Mode</source>
        <translation>Modalità trucchi</translation>
    </message>
    <message>
        <source>CHEAT MODE</source>
        <translation>MODALITÀ TRUCCHI</translation>
    </message>
    <message>
        <source>Mode Interactions</source>
        <translation>Interazione tra modalità</translation>
    </message>
    <message>
        <source>INTERACTION OF CHEAT MODE AND COMPUTER PLAY MODE</source>
        <translation>INTERAZIONE TRA LE MODALITÀ TRUCCHI E COMPUTER</translation>
    </message>
    <message>
        <source>Programming Notes</source>
        <translation>Note tecniche</translation>
    </message>
    <message>
        <source>PROGRAMMING</source>
        <translation>NOTE TECNICHE</translation>
    </message>
    <message>
        <source>CONCENTRATION  HELP  FILE</source>
        <translation>CONCENTRATION  GUIDA</translation>
    </message>
    <message>
        <source>Please select a subject by clicking on a topic in the left column.</source>
        <translation>Scegli un argomento facendo clic nella colonna a sinistra.</translation>
    </message>
</context>
<context>
    <name>MenuItemAccessible</name>
    <message>
        <source>not checked</source>
        <translation>non selezionato</translation>
    </message>
</context>
<context>
    <name>NameCheck</name>
    <message>
        <source>Please select or enter a new name.</source>
        <translation>Scegli un nome o scrivine uno nuovo.</translation>
    </message>
    <message>
        <source>Missing Name</source>
        <translation>Nome mancante</translation>
    </message>
    <message>
        <source>Human player can not use &apos;Computer&apos; name.</source>
        <translation>Un giocatore umano non può chiamarsi «Computer».</translation>
    </message>
    <message>
        <source>Illegal Name</source>
        <translation>Nome non valido</translation>
    </message>
    <message>
        <source>Player %1 can&apos;t be &apos;Anonymous %2&apos;.</source>
        <translation>Il giocatore %1 non può chiamarsi «Anonymous %2».</translation>
    </message>
    <message>
        <source>Players can&apos;t have the same name.</source>
        <translation>I giocatori non possono avere lo stesso nome.</translation>
    </message>
    <message>
        <source>Duplicate Names</source>
        <translation>Nomi uguali</translation>
    </message>
</context>
<context>
    <name>ResultPopup</name>
    <message>
        <source>Congratulations, %1, you have a match!</source>
        <translation>Complimenti, %1, hai trovato una coppia!</translation>
    </message>
    <message>
        <source>Sorry, %1, no match.</source>
        <translation>Peccato, %1, niente coppia.</translation>
    </message>
    <message numerus="yes">
        <source>%1, you win with %2 matches!</source>
        <translation>
            <numerusform>%1, hai vinto con %2 coppia!</numerusform>
            <numerusform>%1, hai vinto con %2 coppie!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It&apos;s a tie, with %1 matches each.</source>
        <translation>
            <numerusform>Pareggio: %1 coppia a testa.</numerusform>
            <numerusform>Pareggio: %1 coppie a testa.</numerusform>
        </translation>
    </message>
    <message>
        <source>There are no more squares left to select.</source>
        <translation>Non restano più caselle da scegliere.</translation>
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
        <translation>8 caselle</translation>
    </message>
    <message>
        <source>&amp;4 X 4</source>
        <translation>&amp;4 X 4</translation>
    </message>
    <message>
        <source>16 squares</source>
        <translation>16 caselle</translation>
    </message>
    <message>
        <source>&amp;5 X 5</source>
        <translation>&amp;5 X 5</translation>
    </message>
    <message>
        <source>24 squares</source>
        <translation>24 caselle</translation>
    </message>
    <message>
        <source>&amp;6 X 6</source>
        <translation>&amp;6 X 6</translation>
    </message>
    <message>
        <source>36 squares</source>
        <translation>36 caselle</translation>
    </message>
    <message>
        <source>&amp;7 X 7</source>
        <translation>&amp;7 X 7</translation>
    </message>
    <message>
        <source>48 squares</source>
        <translation>48 caselle</translation>
    </message>
    <message>
        <source>&amp;8 X 8</source>
        <translation>&amp;8 X 8</translation>
    </message>
    <message>
        <source>64 squares</source>
        <translation>64 caselle</translation>
    </message>
    <message>
        <source>&amp;Amnestic</source>
        <translation>&amp;Amnesico</translation>
    </message>
    <message>
        <source>Computer remembers 0% of viewed squares.</source>
        <translation>Il computer ricorda lo 0% delle caselle viste.</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Facile</translation>
    </message>
    <message>
        <source>Computer remembers 10% of viewed squares.</source>
        <translation>Il computer ricorda il 10% delle caselle viste.</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Medio</translation>
    </message>
    <message>
        <source>Computer remembers 25% of viewed squares.</source>
        <translation>Il computer ricorda il 25% delle caselle viste.</translation>
    </message>
    <message>
        <source>&amp;Difficult</source>
        <translation>&amp;Difficile</translation>
    </message>
    <message>
        <source>Computer remembers 50% of viewed squares.</source>
        <translation>Il computer ricorda il 50% delle caselle viste.</translation>
    </message>
    <message>
        <source>&amp;Savant</source>
        <translation>&amp;Genio</translation>
    </message>
    <message>
        <source>Computer remembers 100% of viewed squares.</source>
        <translation>Il computer ricorda il 100% delle caselle viste.</translation>
    </message>
    <message>
        <source>Human vs. &amp;Computer</source>
        <translation>Umano vs. &amp;computer</translation>
    </message>
    <message>
        <source>Computer will first seach for a matched pair among memorized square(s), then select fresh square(s) at random if necessary.</source>
        <translation>Il computer cerca prima una coppia tra le caselle memorizzate, poi, se serve, sceglie a caso caselle nuove.</translation>
    </message>
    <message>
        <source>Human vs. &amp;Human</source>
        <translation>Umano vs. &amp;umano</translation>
    </message>
    <message>
        <source>Two people take turns selecting pairs of squares.</source>
        <translation>Due persone scelgono a turno coppie di caselle.</translation>
    </message>
    <message>
        <source>Computer Skill Level</source>
        <translation>Livello del computer</translation>
    </message>
    <message>
        <source>Grid Size</source>
        <translation>Dimensione griglia</translation>
    </message>
</context>
<context>
    <name>SkillLevel</name>
    <message>
        <source>(Amnestic)</source>
        <translation>(Amnesico)</translation>
    </message>
    <message>
        <source>Computer remembers 0% of viewed cards.</source>
        <translation>Il computer ricorda lo 0% delle caselle viste.</translation>
    </message>
    <message>
        <source>(Easy)</source>
        <translation>(Facile)</translation>
    </message>
    <message>
        <source>Computer remembers 10% of viewed cards.</source>
        <translation>Il computer ricorda il 10% delle caselle viste.</translation>
    </message>
    <message>
        <source>(Medium)</source>
        <translation>(Medio)</translation>
    </message>
    <message>
        <source>Computer remembers 25% of viewed cards.</source>
        <translation>Il computer ricorda il 25% delle caselle viste.</translation>
    </message>
    <message>
        <source>(Difficult)</source>
        <translation>(Difficile)</translation>
    </message>
    <message>
        <source>Computer remembers 50% of viewed cards.</source>
        <translation>Il computer ricorda il 50% delle caselle viste.</translation>
    </message>
    <message>
        <source>(Savant)</source>
        <translation>(Genio)</translation>
    </message>
    <message>
        <source>Computer remembers 100% of viewed cards.</source>
        <translation>Il computer ricorda il 100% delle caselle viste.</translation>
    </message>
</context>
<context>
    <name>StartApplication</name>
    <message>
        <source>Talvo Concentration needs a graphical session (an X11 or Wayland display): DISPLAY and WAYLAND_DISPLAY are not set.</source>
        <translation>Talvo Concentration ha bisogno di una sessione grafica (un display X11 o Wayland): DISPLAY e WAYLAND_DISPLAY non sono impostate.</translation>
    </message>
    <message>
        <source>Talvo Concentration needs a graphical session (an X11 or Wayland display): the window system could not be reached.</source>
        <translation>Talvo Concentration ha bisogno di una sessione grafica (un display X11 o Wayland): impossibile raggiungere il sistema di finestre.</translation>
    </message>
    <message>
        <source>Talvo Concentration needs a graphical session (an X11 or Wayland display): this Wayland session offers no X server (XWayland), and Qt&apos;s Wayland plug-in (Debian package qt6-wayland) is not installed.</source>
        <translation>Talvo Concentration ha bisogno di una sessione grafica (un display X11 o Wayland): questa sessione Wayland non offre un server X (XWayland) e il plugin Wayland di Qt (pacchetto Debian qt6-wayland) non è installato.</translation>
    </message>
</context>
<context>
    <name>StatisticsTable</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Vitt.</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Sconf.</translation>
    </message>
    <message>
        <source>Tie</source>
        <translation>Par.</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Last Game Date</source>
        <translation>Ultima partita</translation>
    </message>
    <message>
        <source>%1: wins %2, losses %3, ties %4, average %5.</source>
        <translation>%1: vittorie %2, sconfitte %3, pareggi %4, media %5.</translation>
    </message>
    <message>
        <source>%1: wins %2, losses %3, ties %4, average %5, last game %6.</source>
        <translation>%1: vittorie %2, sconfitte %3, pareggi %4, media %5, ultima partita %6.</translation>
    </message>
</context>
<context>
    <name>talvo::NameComboBox</name>
    <message>
        <source>A player&apos;s name cannot hold this character.</source>
        <translation>Il nome di un giocatore non può contenere questo carattere.</translation>
    </message>
</context>
<context>
    <name>talvo::ResultPopupDialog</name>
    <message>
        <source>Purple, because the primary colors Red and Blue combine to make Magenta.</source>
        <translation>Viola, perché i colori primari rosso e blu insieme danno il magenta.</translation>
    </message>
    <message>
        <source> Match = Yes</source>
        <translation> Coppia = Sì</translation>
    </message>
    <message>
        <source> Match = No</source>
        <translation> Coppia = No</translation>
    </message>
    <message>
        <source> Winner!</source>
        <translation> Vittoria!</translation>
    </message>
    <message>
        <source> It&apos;s a tie.</source>
        <translation> Pareggio.</translation>
    </message>
    <message>
        <source> No more squares.</source>
        <translation> Caselle finite.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Keep Playing</source>
        <translation>&amp;Continua</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nuova partita</translation>
    </message>
</context>
<context>
    <name>talvo::frmAbout</name>
    <message>
        <source> About Talvo Concentration</source>
        <translation> Informazioni su Talvo Concentration</translation>
    </message>
    <message>
        <source>Talvo Concentration</source>
        <translation>Talvo Concentration</translation>
    </message>
    <message>
        <source>Free to play, with no warranty.</source>
        <translation>Gioco gratuito, senza alcuna garanzia.</translation>
    </message>
    <message>
        <source>Thinker logo drawn for Talvo.</source>
        <translation>Logo del pensatore creato per Talvo.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versione: %1</translation>
    </message>
    <message>
        <source>Released: %1</source>
        <translation>Pubblicato il %1</translation>
    </message>
    <message>
        <source>Written by the Talvo Concentration team</source>
        <translation>Realizzato dal team di Talvo Concentration</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>How the About box writes the release day, in the date format of Qt&apos;s QLocale::toString (d day, MMMM month name, yyyy year); the month&apos;s name comes from the language.</extracomment>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>No web browser could be started to open the web site:

%1</source>
        <translation>Impossibile avviare un browser web per aprire il sito:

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
        <translation>Gioc. 1</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Coppie</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Mosse</translation>
    </message>
    <message>
        <source>W</source>
        <translation>V</translation>
    </message>
    <message>
        <source>L</source>
        <translation>S</translation>
    </message>
    <message>
        <source>T</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Win, Loss &amp; Tie for current pair of players.</source>
        <translation>Vittorie, sconfitte e pareggi dei due giocatori attuali.</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Gioc. 2</translation>
    </message>
    <message>
        <source>Player&apos;s Turn</source>
        <translation>Tocca a</translation>
    </message>
    <message>
        <source>Matches of %1</source>
        <translation>Coppie di %1</translation>
    </message>
    <message>
        <source>Moves of %1</source>
        <translation>Mosse di %1</translation>
    </message>
    <message>
        <source>Wins of %1</source>
        <translation>Vittorie di %1</translation>
    </message>
    <message>
        <source>Losses of %1</source>
        <translation>Sconfitte di %1</translation>
    </message>
    <message>
        <source>Ties of %1</source>
        <translation>Pareggi di %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;New Game...</source>
        <translation>&amp;Nuova partita...</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opzioni...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>S&amp;tampa</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Statistiche...</translation>
    </message>
    <message>
        <source>Cheat &amp;Mode</source>
        <translation>&amp;Modalità trucchi</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>&amp;Sommario...</translation>
    </message>
    <message>
        <source>&amp;About Concentration...</source>
        <translation>&amp;Informazioni su Concentration...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutto</translation>
    </message>
    <message>
        <source>Help &amp;Contents...</source>
        <translation>Sommario della &amp;guida...</translation>
    </message>
    <message>
        <source>The player records can no longer be saved.

Records, statistics and the Options dialog are switched off until Concentration is started again.</source>
        <translation>Non è più possibile salvare i risultati dei giocatori.

Risultati, statistiche e finestra Opzioni restano disattivati fino al prossimo avvio di Concentration.</translation>
    </message>
    <message>
        <source>Player Records</source>
        <translation>Risultati dei giocatori</translation>
    </message>
    <message>
        <source>Do you really want to print?          </source>
        <translation>Vuoi davvero stampare?          </translation>
    </message>
    <message>
        <source>Print ?</source>
        <translation>Stampare?</translation>
    </message>
    <message>
        <source> Do you really want to quit Concentration?     </source>
        <translation> Vuoi davvero uscire da Concentration?     </translation>
    </message>
    <message>
        <source>Quit Concentration?</source>
        <translation>Uscire da Concentration?</translation>
    </message>
</context>
<context>
    <name>talvo::frmHelp</name>
    <message>
        <source> Help - Talvo Concentration</source>
        <translation> Guida - Talvo Concentration</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
</context>
<context>
    <name>talvo::frmNewGame</name>
    <message>
        <source> New Game</source>
        <translation> Nuova partita</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Giocatore 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Giocatore 2</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>A&amp;nnulla</translation>
    </message>
</context>
<context>
    <name>talvo::frmOptions</name>
    <message>
        <source> Options</source>
        <translation> Opzioni</translation>
    </message>
    <message>
        <source>Default Start Up Settings</source>
        <translation>Impostazioni di avvio</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>A&amp;nnulla</translation>
    </message>
</context>
<context>
    <name>talvo::frmStatistics</name>
    <message>
        <source> Statistics</source>
        <translation> Statistiche</translation>
    </message>
    <message>
        <source>Sorry, there are no player statistics available.

Player records are kept only if Concentration is run from a rewritable disk such as a hard drive or floppy disk.

This game session was probably started from a CDROM or some other write protected disk , which does not permit the storing of a player record file.</source>
        <translation>Spiacenti, non ci sono statistiche dei giocatori.

I risultati dei giocatori vengono conservati solo se Concentration gira da un disco riscrivibile, come un disco rigido o un floppy.

Probabilmente questa sessione di gioco è stata avviata da un CD-ROM o da un altro disco protetto da scrittura, su cui non si possono salvare i risultati.</translation>
    </message>
    <message>
        <source>Click &apos;Update&apos; or F12 to view the latest records.
Click in each column to sort the records.

Click &apos;Reset&apos; to reset the three default player&apos;s
Win | Loss | Tie scores to 0 | 0 | 0 , and delete all the custom name records. See Help (F1).</source>
        <translation>«Aggiorna» o F12 mostra i risultati più recenti.
Un clic su una colonna ordina i risultati.

«Azzera» riporta i tre giocatori fissi a
V | S | P = 0 | 0 | 0 e cancella tutti gli altri nomi. Vedi la Guida (F1).</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Risultati</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Vittorie</translation>
    </message>
    <message>
        <source>Losses</source>
        <translation>Sconfitte</translation>
    </message>
    <message>
        <source>Ties</source>
        <translation>Pareggi</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Last game date</source>
        <translation>Data dell&apos;ultima partita</translation>
    </message>
    <message>
        <source>Sorts the records by this column.</source>
        <translation>Ordina i risultati secondo questa colonna.</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Aggiorna</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>A&amp;zzera</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Sorted by %1.</source>
        <translation>Ordinati per %1.</translation>
    </message>
    <message>
        <source>WARNING:

This will reset the computer&apos;s record and delete the records for all other players.

Do you really want to delete all the player records?
</source>
        <translation>ATTENZIONE:

I risultati del computer verranno azzerati e quelli di tutti gli altri giocatori cancellati.

Vuoi davvero cancellare tutti i risultati dei giocatori?
</translation>
    </message>
    <message>
        <source>Delete All Records</source>
        <translation>Cancella tutti i risultati</translation>
    </message>
</context>
</TS>
