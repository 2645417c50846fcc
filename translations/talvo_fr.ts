<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BoardLook</name>
    <message>
        <source>Please select File...New Game (F5)</source>
        <translation>Ouvrez Fichier...Nouvelle partie (F5)</translation>
    </message>
    <message>
        <source>(Skill Level)</source>
        <translation>(Niveau)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
</context>
<context>
    <name>BoardSpeech</name>
    <message>
        <source>Row %1, column %2: %3</source>
        <translation>Ligne %1, colonne %2&#x202f;: %3</translation>
    </message>
    <message>
        <source>Row %1, column %2, face down, cheat mode shows %3</source>
        <translation>Ligne %1, colonne %2, face cachée, le mode triche montre %3</translation>
    </message>
    <message>
        <source>Row %1, column %2, face down</source>
        <translation>Ligne %1, colonne %2, face cachée</translation>
    </message>
    <message>
        <source>Row %1, column %2, taken, cheat mode shows %3</source>
        <translation>Ligne %1, colonne %2, retirée, le mode triche montre %3</translation>
    </message>
    <message>
        <source>Row %1, column %2, taken</source>
        <translation>Ligne %1, colonne %2, retirée</translation>
    </message>
    <message>
        <source>Its number is red.</source>
        <translation>Son nombre est en rouge.</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3.</source>
        <translation>Ligne %1, colonne %2&#x202f;: %3.</translation>
    </message>
    <message>
        <source>%1 turned up row %2, column %3: %4, and row %5, column %6: %7.</source>
        <translation>%1 a retourné la case de la ligne %2, colonne %3&#x202f;: %4, et celle de la ligne %5, colonne %6&#x202f;: %7.</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <translation>Au tour de %1.</translation>
    </message>
    <message>
        <source>Both squares are face down again.</source>
        <translation>Les deux cases sont de nouveau face cachée.</translation>
    </message>
    <message>
        <source>Both squares are taken.</source>
        <translation>Les deux cases sont retirées.</translation>
    </message>
    <message>
        <source>New game on the %1 X %1 grid.</source>
        <translation>Nouvelle partie sur la grille %1 X %1.</translation>
    </message>
    <message>
        <source>The arrow keys move over the squares, Space or Enter turns one up, and F8 says the scores.</source>
        <translation>Les touches fléchées parcourent les cases, Espace ou Entrée en retourne une, et F8 annonce les scores.</translation>
    </message>
    <message>
        <source>No game is dealt yet: F5 starts a new game.</source>
        <translation>Aucune partie n&apos;est encore distribuée&#x202f;: F5 lance une nouvelle partie.</translation>
    </message>
    <message>
        <source>Cheat mode on: every square shows its number.</source>
        <translation>Mode triche activé&#x202f;: chaque case montre son nombre.</translation>
    </message>
    <message>
        <source>Cheat mode off.</source>
        <translation>Mode triche désactivé.</translation>
    </message>
    <message>
        <source>%1: matches %2, moves %3, wins %4, losses %5, ties %6.</source>
        <translation>%1&#x202f;: paires %2, coups %3, victoires %4, défaites %5, égalités %6.</translation>
    </message>
</context>
<context>
    <name>HelpTopics</name>
    <message>
        <source>Two players take turns choosing two squares, one at a time. A chosen square turns from cyan to yellow and shows its number. A player who remembers where the partner of the first square lies can choose it; otherwise the second square is a guess.</source>
        <translation>Les joueurs retournent chacun à leur tour deux cases, l&apos;une après l&apos;autre. Une case choisie passe du cyan au jaune et montre son nombre. Un joueur qui se souvient où se trouve la jumelle de la première case peut la choisir&#x202f;; sinon, la seconde case est tirée au hasard.</translation>
    </message>
    <message>
        <source>A matching pair scores one point and leaves play: both squares turn from yellow to grey and can no longer be chosen. A pair that does not match turns back to question marks on cyan, and either player may choose those squares again.</source>
        <translation>Une paire identique rapporte un point et quitte le jeu&#x202f;: les deux cases passent du jaune au gris et ne peuvent plus être choisies. Deux cases qui ne forment pas une paire redeviennent des points d&apos;interrogation sur fond cyan, et chaque joueur peut les choisir de nouveau.</translation>
    </message>
    <message>
        <source>On the 8 X 8 grid there are 64 squares and 32 matches. The first player to collect 17 matches wins; when each player has 16, no squares are left and the game is a draw (a tie).</source>
        <translation>La grille 8 X 8 compte 64 cases et 32 paires. Le premier joueur qui réunit 17 paires gagne&#x202f;; si chaque joueur en a 16, il ne reste aucune case et la partie se termine par une égalité.</translation>
    </message>
    <message>
        <source>A new game can be started at any time with File...New Game... or F5, or with New Game... on the pop-up menu that a right click anywhere on the game opens. The New Game window offers two modes, &apos;Human vs. Human&apos; and &apos;Human vs. Computer&apos;.</source>
        <translation>Vous pouvez lancer une nouvelle partie à tout moment avec Fichier...Nouvelle&#xa0;partie... ou F5, ou avec Nouvelle&#xa0;partie... dans le menu contextuel qu&apos;ouvre un clic droit n&apos;importe où sur le jeu. La fenêtre Nouvelle partie propose deux modes&#x202f;: «&#x202f;Humain&#xa0;vs&#xa0;humain&#x202f;» et «&#x202f;Humain&#xa0;vs&#xa0;ordinateur&#x202f;».</translation>
    </message>
    <message>
        <source>If playing against the computer, select the desired skill level:</source>
        <translation>Pour jouer contre l&apos;ordinateur, choisissez le niveau voulu&#x202f;:</translation>
    </message>
    <message>
        <source>       Amnestic:</source>
        <translation>       Distrait&#x202f;:</translation>
    </message>
    <message>
        <source>       Computer remembers the value of none of the viewed squares</source>
        <translation>       L&apos;ordinateur ne retient la valeur d&apos;aucune des cases vues</translation>
    </message>
    <message>
        <source>       Easy:</source>
        <translation>       Facile&#x202f;:</translation>
    </message>
    <message>
        <source>       Computer remembers the value of 10% of the viewed squares</source>
        <translation>       L&apos;ordinateur retient la valeur de 10&#x202f;% des cases vues</translation>
    </message>
    <message>
        <source>       Medium:</source>
        <translation>       Moyen&#x202f;:</translation>
    </message>
    <message>
        <source>       Computer remembers the value of 25% of the viewed squares</source>
        <translation>       L&apos;ordinateur retient la valeur de 25&#x202f;% des cases vues</translation>
    </message>
    <message>
        <source>       Difficult:</source>
        <translation>       Difficile&#x202f;:</translation>
    </message>
    <message>
        <source>       Computer remembers the value of 50% of the viewed squares</source>
        <translation>       L&apos;ordinateur retient la valeur de 50&#x202f;% des cases vues</translation>
    </message>
    <message>
        <source>       Savant:</source>
        <translation>       Savant&#x202f;:</translation>
    </message>
    <message>
        <source>       Computer remembers the value of all of the viewed squares</source>
        <translation>       L&apos;ordinateur retient la valeur de toutes les cases vues</translation>
    </message>
    <message>
        <source>Type the players&apos; names and click OK. Cancel, or the window&apos;s close box, leaves the New Game window without starting a game.</source>
        <translation>Saisissez les noms des joueurs et cliquez sur OK. Annuler, ou le bouton de fermeture, ferme la fenêtre Nouvelle partie sans lancer de partie.</translation>
    </message>
    <message>
        <source>When a name is changed while the game runs from a disk that cannot hold the records file, the win, loss and tie totals of both players start again from zero with the new game. Otherwise the stored records of names already known are fetched and shown on the board.</source>
        <translation>Si un nom change alors que le jeu tourne depuis un disque qui ne peut pas recevoir le fichier des joueurs, les victoires, défaites et égalités des deux joueurs repartent de zéro avec la nouvelle partie. Sinon, les fiches enregistrées des noms déjà connus sont chargées et affichées sur le plateau.</translation>
    </message>
    <message>
        <source>To play, click two squares; the same square cannot be chosen twice in one turn. A pop-up then tells whether the two squares match, and the move count goes up by one (and the match count too, for a match). Click OK to go on.</source>
        <translation>Pour jouer, cliquez sur deux cases&#x202f;; la même case ne peut pas être choisie deux fois dans un tour. Une fenêtre indique alors si les deux cases forment une paire, et le nombre de coups augmente de 1 (le nombre de paires aussi, si c&apos;est une paire). Cliquez sur OK pour continuer.</translation>
    </message>
    <message>
        <source>When playing against the computer, the computer then chooses its two squares at once, highlights them so that they can be looked over, and announces whether it found a match. Click OK to go on.</source>
        <translation>Si vous jouez contre l&apos;ordinateur, celui-ci choisit ensuite aussitôt ses deux cases, les met en évidence pour que vous puissiez les examiner et annonce s&apos;il a trouvé une paire. Cliquez sur OK pour continuer.</translation>
    </message>
    <message>
        <source>When a match wins the game while squares are still left, the winner may start a new game or keep playing; when play goes on, a pop-up offers a new game once every square has been used.</source>
        <translation>Quand une paire décide de la partie alors qu&apos;il reste des cases, le gagnant peut lancer une nouvelle partie ou continuer à jouer&#x202f;; si la partie continue, une fenêtre propose une nouvelle partie une fois toutes les cases utilisées.</translation>
    </message>
    <message>
        <source>To cheat and see every value, choose View...Cheat Mode (F12). Cheat mode can be switched on and off at any time while the game waits for a player to choose a square.</source>
        <translation>Pour tricher et voir toutes les valeurs, choisissez Affichage...Mode&#xa0;triche (F12). Le mode triche s&apos;active et se désactive à tout moment tant que le jeu attend qu&apos;un joueur choisisse une case.</translation>
    </message>
    <message>
        <source>1) Variable Grid Size</source>
        <translation>1) Taille de grille au choix</translation>
    </message>
    <message>
        <source>Players can choose from six different grid sizes:</source>
        <translation>Les joueurs ont le choix entre six tailles de grille&#x202f;:</translation>
    </message>
    <message>
        <source>       3 X 3  -    8 squares                     6 X 6  -  36 squares</source>
        <translation>       3 X 3  -    8 cases                          6 X 6  -  36 cases</translation>
    </message>
    <message>
        <source>       4 X 4  -  16 squares                     7 X 7  -  48 squares</source>
        <translation>       4 X 4  -  16 cases                          7 X 7  -  48 cases</translation>
    </message>
    <message>
        <source>       5 X 5  -  24 squares                     8 X 8  -  64 squares</source>
        <translation>       5 X 5  -  24 cases                          8 X 8  -  64 cases</translation>
    </message>
    <message>
        <source>2) Random Number Assignment</source>
        <translation>2) Répartition aléatoire des nombres</translation>
    </message>
    <message>
        <source>Every new game deals the numbers to the squares in a new random order.</source>
        <translation>Chaque nouvelle partie distribue les nombres sur les cases dans un nouvel ordre aléatoire.</translation>
    </message>
    <message>
        <source>3) Random Computer Play Mode</source>
        <translation>3) Jeu aléatoire de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>On its turn the computer first looks among the squares it has memorized for a pair. Failing that, it picks a square at random and looks in its memory for that square&apos;s partner; failing that too, it picks the second square at random.</source>
        <translation>À son tour, l&apos;ordinateur cherche d&apos;abord une paire parmi les cases qu&apos;il a retenues. À défaut, il choisit une case au hasard et cherche dans sa mémoire la jumelle de cette case&#x202f;; à défaut encore, il choisit la seconde case au hasard.</translation>
    </message>
    <message>
        <source>Squares the computer picks at random show the usual grey text; squares it picks from memory show red text.</source>
        <translation>Les cases que l&apos;ordinateur choisit au hasard s&apos;affichent en gris, comme d&apos;habitude&#x202f;; celles qu&apos;il tire de sa mémoire, en rouge.</translation>
    </message>
    <message>
        <source>4) Variable Computer Skill Level</source>
        <translation>4) Niveau de l&apos;ordinateur au choix</translation>
    </message>
    <message>
        <source>The computer can remember 0, 10, 25, 50 or 100 % of the values turned up in either player&apos;s turns. At the middle levels, which values it keeps is left to chance and differs from game to game.</source>
        <translation>L&apos;ordinateur peut retenir 0, 10, 25, 50 ou 100&#x202f;% des valeurs retournées pendant les tours des deux joueurs. Aux niveaux intermédiaires, le hasard décide des valeurs qu&apos;il garde, et cela change d&apos;une partie à l&apos;autre.</translation>
    </message>
    <message>
        <source>5) Cheat Mode (F12)</source>
        <translation>5) Mode triche (F12)</translation>
    </message>
    <message>
        <source>Cheat mode shows or hides all values. Against the computer, the squares still in play that the computer has memorized show red text.</source>
        <translation>Le mode triche montre ou cache toutes les valeurs. Contre l&apos;ordinateur, les cases encore en jeu que l&apos;ordinateur a retenues s&apos;affichent en rouge.</translation>
    </message>
    <message>
        <source>6) Statistics (F9)</source>
        <translation>6) Statistiques (F9)</translation>
    </message>
    <message>
        <source>When the game runs from a rewritable disk (not a CD), it keeps win, loss and tie records for up to 15 players and shows them together in a table that sorts by any column you click.</source>
        <translation>Quand le jeu tourne depuis un disque inscriptible (pas un CD), il garde les victoires, défaites et égalités de 15 joueurs au plus et les montre ensemble dans un tableau qui se trie selon la colonne cliquée.</translation>
    </message>
    <message>
        <source>7) Options (CTRL O)</source>
        <translation>7) Options (Ctrl+O)</translation>
    </message>
    <message>
        <source>A default start-up configuration can be stored; it is used each time the program starts and is made of:</source>
        <translation>Une configuration de démarrage peut être enregistrée&#x202f;; elle sert à chaque lancement du programme et comprend&#x202f;:</translation>
    </message>
    <message>
        <source>       Grid Size            Computer Mode            Computer Skill Level</source>
        <translation>       Taille&#xa0;de&#xa0;la&#xa0;grille      Mode&#xa0;ordinateur      Niveau&#xa0;de&#xa0;l&apos;ordinateur</translation>
    </message>
    <message>
        <source>8) New Game Displays Current Settings (F5)</source>
        <translation>8) La fenêtre Nouvelle partie affiche les réglages actuels (F5)</translation>
    </message>
    <message>
        <source>The New Game window opens with the current mode and player names. Changes abandoned with Cancel or the close box are discarded, and the current settings appear again the next time the window opens.</source>
        <translation>La fenêtre Nouvelle partie s&apos;ouvre avec le mode et les noms des joueurs actuels. Les changements abandonnés avec Annuler ou le bouton de fermeture sont perdus, et les réglages actuels réapparaissent à la prochaine ouverture.</translation>
    </message>
    <message>
        <source>9) Help and Statistics Window Position and Size is Retained (F1)</source>
        <translation>9) Fenêtres Aide et Statistiques&#x202f;: position et taille conservées&#xa0;(F1)</translation>
    </message>
    <message>
        <source>A Help or Statistics window that was moved or resized before it was closed opens again at the same place and in the same size.</source>
        <translation>Une fenêtre Aide ou Statistiques déplacée ou redimensionnée avant d&apos;être fermée se rouvre au même endroit et à la même taille.</translation>
    </message>
    <message>
        <source>When the game runs from a writable disk, it keeps a default configuration file that can be changed. Its settings are loaded into the New Game window for the first game after the program starts, and only for that game.</source>
        <translation>Quand le jeu tourne depuis un disque inscriptible, il garde un fichier de configuration de démarrage modifiable. Ses réglages sont chargés dans la fenêtre Nouvelle partie pour la première partie après le lancement du programme, et pour elle seulement.</translation>
    </message>
    <message>
        <source>The Options window opens from File...Options or CTRL O and sets the default grid size, computer mode and computer skill level.</source>
        <translation>La fenêtre Options s&apos;ouvre par Fichier...Options ou Ctrl+O et fixe la taille de la grille, le mode ordinateur et le niveau de l&apos;ordinateur par défaut.</translation>
    </message>
    <message>
        <source>There are six grid sizes. Every square needs a partner, so the number of squares must be even; the grids with an odd number of rows leave out their centre square.</source>
        <translation>Il existe six tailles de grille. Chaque case a besoin d&apos;une jumelle, le nombre de cases doit donc être pair&#x202f;; les grilles à nombre impair de lignes laissent de côté leur case centrale.</translation>
    </message>
    <message>
        <source>       3 X 3  -    8 squares</source>
        <translation>       3 X 3  -    8 cases</translation>
    </message>
    <message>
        <source>       4 X 4  -  16 squares</source>
        <translation>       4 X 4  -  16 cases</translation>
    </message>
    <message>
        <source>       5 X 5  -  24 squares</source>
        <translation>       5 X 5  -  24 cases</translation>
    </message>
    <message>
        <source>       6 X 6  -  36 squares</source>
        <translation>       6 X 6  -  36 cases</translation>
    </message>
    <message>
        <source>       7 X 7  -  48 squares</source>
        <translation>       7 X 7  -  48 cases</translation>
    </message>
    <message>
        <source>       8 X 8  -  64 squares</source>
        <translation>       8 X 8  -  64 cases</translation>
    </message>
    <message>
        <source>When a new game starts (F5), each player picks a name from the list of players or types a new one. Up to 15 different names are stored; when 15 exist and a new name is entered, the name used least recently is deleted to make room.</source>
        <translation>Au début d&apos;une nouvelle partie (F5), chaque joueur choisit un nom dans la liste des joueurs ou en saisit un nouveau. Jusqu&apos;à 15 noms différents sont conservés&#x202f;; quand il y en a 15 et qu&apos;un nouveau nom est saisi, le nom resté inutilisé le plus longtemps est effacé pour faire de la place.</translation>
    </message>
    <message>
        <source>Three names are never deleted: &apos;Computer&apos;, &apos;Anonymous 1&apos; and &apos;Anonymous 2&apos;. The two anonymous records start again at zero every time the program starts, while the computer&apos;s scores carry over from one run to the next.</source>
        <translation>Trois noms ne sont jamais effacés&#x202f;: «&#x202f;Computer&#x202f;», «&#x202f;Anonymous 1&#x202f;» et «&#x202f;Anonymous 2&#x202f;». Les deux fiches anonymes repartent de zéro à chaque lancement du programme, tandis que les scores de l&apos;ordinateur sont conservés d&apos;un lancement à l&apos;autre.</translation>
    </message>
    <message>
        <source>Names are put into title case (the first letter of each word a capital), so that names differing only in case are not taken for different players, and they are cut to 15 characters.</source>
        <translation>Les noms sont écrits avec une majuscule au début de chaque mot, pour que des noms qui ne diffèrent que par les majuscules ne soient pas pris pour des joueurs différents, et ils sont limités à 15&#xa0;caractères.</translation>
    </message>
    <message>
        <source>View...Statistics (F9) shows the statistics of all players. Clicking a column sorts the table by that column, and clicking the same column again reverses the order.</source>
        <translation>Affichage...Statistiques (F9) montre les statistiques de tous les joueurs. Un clic sur une colonne trie le tableau selon cette colonne, et un nouveau clic sur la même colonne inverse l&apos;ordre.</translation>
    </message>
    <message>
        <source>Update loads the latest statistics. A new name enters the records file as soon as a game starts with it, so it can appear in the table before its first game ends.</source>
        <translation>Le bouton Actualiser charge les dernières statistiques. Un nouveau nom entre dans le fichier des joueurs dès qu&apos;une partie commence avec lui&#x202f;; il peut donc apparaître dans le tableau avant la fin de sa première partie.</translation>
    </message>
    <message>
        <source>Reset deletes the records of all players except &apos;Computer&apos;, &apos;Anonymous 1&apos; and &apos;Anonymous 2&apos;, and sets their W | L | T totals to 0.</source>
        <translation>Le bouton Réinitialiser efface les fiches de tous les joueurs sauf «&#x202f;Computer&#x202f;», «&#x202f;Anonymous 1&#x202f;» et «&#x202f;Anonymous 2&#x202f;», et remet leurs totaux V | D | E à 0.</translation>
    </message>
    <message>
        <source>Statistics for a set of players need a rewritable disk. From a CD or another write-protected disk only the two current players are counted, and changing either name sets both players&apos; W | L | T scores to 0.</source>
        <translation>Pour tenir les statistiques de plusieurs joueurs, il faut un disque inscriptible. Depuis un CD ou un autre disque protégé en écriture, seuls les deux joueurs actuels sont comptés, et changer l&apos;un des noms remet à 0 les scores V | D | E des deux joueurs.</translation>
    </message>
    <message>
        <source>Player 1 can play against the computer, which plays at one of five skill levels:</source>
        <translation>Le joueur 1 peut affronter l&apos;ordinateur, à cinq niveaux au choix&#x202f;:</translation>
    </message>
    <message>
        <source>On its turn the computer first looks among its memorized values for a pair. Failing that, it picks a random square from the squares still in play whose values it does not know, and looks in its memory for that square&apos;s partner; failing that too, it picks a second unknown square.</source>
        <translation>À son tour, l&apos;ordinateur cherche d&apos;abord une paire parmi les valeurs qu&apos;il a retenues. À défaut, il choisit au hasard une case encore en jeu dont il ne connaît pas la valeur et cherche dans sa mémoire la jumelle de cette case&#x202f;; à défaut encore, il choisit une seconde case inconnue.</translation>
    </message>
    <message>
        <source>Squares the computer chooses at random show the default grey text; squares chosen from memory show red text.</source>
        <translation>Les cases que l&apos;ordinateur choisit au hasard s&apos;affichent en gris, la couleur par défaut&#x202f;; celles qu&apos;il tire de sa mémoire, en rouge.</translation>
    </message>
    <message>
        <source>At Easy, Medium and Difficult the computer remembers only 10 %, 25 % and 50 % of the squares it sees. The share is fixed for each level, but which squares are remembered is left to chance and differs from game to game.</source>
        <translation>Aux niveaux Facile, Moyen et Difficile, l&apos;ordinateur ne retient que 10&#x202f;%, 25&#x202f;% et 50&#x202f;% des cases qu&apos;il voit. La proportion est fixe pour chaque niveau, mais le hasard décide des cases retenues, et cela change d&apos;une partie à l&apos;autre.</translation>
    </message>
    <message>
        <source>Unknown squares are chosen at random, in a pattern that differs from game to game, so that the computer plays more like a person.</source>
        <translation>Les cases inconnues sont choisies au hasard, selon un ordre qui change d&apos;une partie à l&apos;autre, pour que l&apos;ordinateur joue davantage comme une personne.</translation>
    </message>
    <message>
        <source>View...Cheat Mode (F12) reveals every value. A pair matched while cheat mode is on has its values hidden and its background greyed, but switching cheat mode off and on again shows the values of the matched squares as well.</source>
        <translation>Affichage...Mode&#xa0;triche (F12) révèle toutes les valeurs. Quand une paire est trouvée en mode triche, ses valeurs sont masquées et son fond devient gris, mais désactiver puis réactiver le mode triche affiche aussi les valeurs des cases retirées.</translation>
    </message>
    <message>
        <source>Against the computer, a square still in play whose value the computer has memorized shows red text; the other squares in play show grey text.</source>
        <translation>Contre l&apos;ordinateur, une case encore en jeu dont l&apos;ordinateur a retenu la valeur s&apos;affiche en rouge&#x202f;; les autres cases en jeu s&apos;affichent en gris.</translation>
    </message>
    <message>
        <source>Cheat mode is most fun against the computer at Easy, Medium or Difficult: you can watch which squares it memorizes (red) and which it forgets, and whether it picks from memory or at random.</source>
        <translation>Le mode triche est le plus amusant contre l&apos;ordinateur aux niveaux Facile, Moyen ou Difficile&#x202f;: vous voyez quelles cases il retient (en rouge) et lesquelles il oublie, et s&apos;il choisit de mémoire ou au hasard.</translation>
    </message>
    <message>
        <source>Cheat mode is also a way to look over the board after a win or a tie: declining the new game on the pop-up that announces a winner, a tie or an empty grid keeps the board, and cheat mode then shows every value.</source>
        <translation>Le mode triche permet aussi d&apos;examiner le plateau après une victoire ou une égalité&#x202f;: refuser la nouvelle partie dans la fenêtre qui annonce un gagnant, une égalité ou une grille vide garde le plateau, et le mode triche montre alors toutes les valeurs.</translation>
    </message>
    <message>
        <source>Whether the computer memorizes a square is decided when the square is chosen, but its text turns red only when the computer&apos;s turn ends, as the player clicks &apos;OK&apos; on the &apos;Match = No&apos; pop-up. In cheat mode this shows whether the computer took its pair from memory or at random.</source>
        <translation>L&apos;ordinateur décide de retenir ou non une case au moment où elle est choisie, mais le nombre de la case ne devient rouge qu&apos;à la fin de son tour, quand le joueur clique sur «&#x202f;OK&#x202f;» dans la fenêtre «&#x202f;Paire&#xa0;=&#xa0;Non&#x202f;». En mode triche, cela montre si l&apos;ordinateur a tiré sa paire de sa mémoire ou du hasard.</translation>
    </message>
    <message>
        <source>Squares out of play are disabled: their values are hidden and their background is grey. Cheat mode shows their values again, but a disabled square always draws its text grey, so memorized squares among them cannot be told apart; only squares still in play show red.</source>
        <translation>Les cases hors jeu sont désactivées&#x202f;: leurs valeurs sont cachées et leur fond est gris. Le mode triche montre de nouveau leurs valeurs, mais une case désactivée affiche toujours son nombre en gris&#x202f;; vous ne pouvez donc pas y distinguer les cases retenues&#x202f;: seules les cases encore en jeu s&apos;affichent en rouge.</translation>
    </message>
    <message>
        <source>These notes speak of the 8 X 8 grid, but everything in them holds for every grid size. &apos;Square&apos; and &apos;card&apos; mean the same thing here.</source>
        <translation>Ces notes parlent de la grille 8 X 8, mais tout ce qu&apos;elles disent vaut pour toutes les tailles. «&#x202f;Case&#x202f;» et «&#x202f;carte&#x202f;» sont ici synonymes.</translation>
    </message>
    <message>
        <source>1) Assigning Random Numbers to the 8 X 8 Grid of Squares</source>
        <translation>1) Attribution de nombres aléatoires à la grille 8 X 8</translation>
    </message>
    <message>
        <source>Two arrays and one variable deal the deck:</source>
        <translation>Deux tableaux et une variable distribuent le jeu de cartes&#x202f;:</translation>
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
        <translation>intCardDeck a 64 éléments, qui contiennent les nombres 1 à 32 puis de nouveau 1 à 32.</translation>
    </message>
    <message>
        <source>First card: intRemainingDeckSize is set to 64. A random number from 1 to 64 picks an element of intCardDeck, whose value goes to element 64 of mintDealtCards; the picked element is then overwritten with element 64, and intRemainingDeckSize drops to 63.</source>
        <translation>Première carte&#x202f;: intRemainingDeckSize vaut 64. Un nombre aléatoire de 1 à 64 choisit un élément de intCardDeck, dont la valeur va dans l&apos;élément 64 de mintDealtCards&#x202f;; l&apos;élément choisi est ensuite remplacé par l&apos;élément 64, et intRemainingDeckSize descend à 63.</translation>
    </message>
    <message>
        <source>Second card: a random number from 1 to 63 picks one of the first 63 elements. Its value goes to element 63 of mintDealtCards, the picked element takes the value of element 63, and the deck size drops to 62.</source>
        <translation>Deuxième carte&#x202f;: un nombre aléatoire de 1 à 63 choisit l&apos;un des 63 premiers éléments. Sa valeur va dans l&apos;élément 63 de mintDealtCards, l&apos;élément choisi prend la valeur de l&apos;élément 63, et la taille du jeu descend à 62.</translation>
    </message>
    <message>
        <source>And so on for every card: each picked element is replaced by the last element of the shrinking deck, until the last card has been dealt.</source>
        <translation>Et ainsi de suite pour chaque carte&#x202f;: chaque élément choisi est remplacé par le dernier élément du jeu qui rétrécit, jusqu&apos;à ce que la dernière carte soit distribuée.</translation>
    </message>
    <message>
        <source>2) Playing Against the Computer</source>
        <translation>2) Jouer contre l&apos;ordinateur</translation>
    </message>
    <message>
        <source>In computer mode two arrays and one variable keep track of the cards in play:</source>
        <translation>En mode ordinateur, deux tableaux et une variable suivent les cartes en jeu&#x202f;:</translation>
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
        <translation>Chaque élément de mintComputerMemorizedCards est dans l&apos;un de trois états&#x202f;:</translation>
    </message>
    <message>
        <source>       -1             Card is out of play</source>
        <translation>       -1             La carte est hors jeu</translation>
    </message>
    <message>
        <source>        0             Card&apos;s value has not been memorized by the computer</source>
        <translation>        0             L&apos;ordinateur n&apos;a pas retenu la valeur de la carte</translation>
    </message>
    <message>
        <source>        1, ... , 32 Card&apos;s value has been memorized by the computer and remains in play</source>
        <translation>        1, ... , 32 L&apos;ordinateur a retenu la valeur de la carte, qui reste en jeu</translation>
    </message>
    <message>
        <source>Whenever either player selects a card, a random number from 0 up to (but not including) 1 is compared with the rate of the skill level. If it is smaller, the card&apos;s value is stored in the card&apos;s element; otherwise the element stays 0. A card that is matched and taken out of play gets -1.</source>
        <translation>Chaque fois qu&apos;un joueur choisit une carte, un nombre aléatoire de 0 jusqu&apos;à 1 (exclu) est comparé au taux du niveau. S&apos;il est plus petit, la valeur de la carte est enregistrée dans son élément&#x202f;; sinon l&apos;élément reste à 0. Une carte appariée et retirée du jeu reçoit -1.</translation>
    </message>
    <message>
        <source>On its turn the computer first searches mintComputerMemorizedCards for a pair and takes it if there is one; otherwise it picks at random from the unknown cards listed in mintUnknownCardsLocation.</source>
        <translation>À son tour, l&apos;ordinateur cherche d&apos;abord une paire dans mintComputerMemorizedCards et la prend s&apos;il en trouve une&#x202f;; sinon il choisit au hasard parmi les cartes inconnues listées dans mintUnknownCardsLocation.</translation>
    </message>
    <message>
        <source>mintUnknownCardsLocation is a lookup table of the cards in play whose values the computer has not memorized. Every new game sets it to:</source>
        <translation>mintUnknownCardsLocation est une table des cartes en jeu dont l&apos;ordinateur n&apos;a pas retenu la valeur. Chaque nouvelle partie la remplit ainsi&#x202f;:</translation>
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
        <translation>et mintUnknownCardsCount reçoit 64.</translation>
    </message>
    <message>
        <source>Worked example: when card 7 is the first card to be memorized or taken out of play, element 7 is made to point to the card that the last element points to, and the count drops from 64 to 63, so the next random pick draws from 1 to 63.</source>
        <translation>Exemple&#x202f;: quand la carte 7 est la première retenue ou retirée du jeu, l&apos;élément 7 pointe désormais vers la carte que désigne le dernier élément, et le compte descend de 64 à 63&#x202f;; le tirage suivant se fait donc de 1 à 63.</translation>
    </message>
    <message>
        <source>A second card, say 24, is handled the same way with element 63, which leaves 62 unknown cards.</source>
        <translation>Une deuxième carte, disons 24, est traitée de la même façon avec l&apos;élément 63, ce qui laisse 62 cartes inconnues.</translation>
    </message>
    <message>
        <source>Once elements no longer point to their own cards, removing card i first searches elements 1 to the count for the one that points to card i, and only then moves the last counted element into it.</source>
        <translation>Dès que des éléments ne pointent plus vers leur propre carte, retirer la carte i commence par chercher, parmi les éléments 1 jusqu&apos;au compte, celui qui pointe vers la carte i, et n&apos;y déplace qu&apos;ensuite le dernier élément compté.</translation>
    </message>
    <message>
        <source>A random unknown card is therefore always the element at a random position from 1 to the count.</source>
        <translation>Une carte inconnue au hasard est donc toujours l&apos;élément situé à une position aléatoire de 1 jusqu&apos;au compte.</translation>
    </message>
    <message>
        <source>3) Player Data Array Access</source>
        <translation>3) Accès aux données des joueurs</translation>
    </message>
    <message>
        <source>The data of the two players sit in variable and control arrays that are reached through the Boolean gblnPlayer1: True (-1) for player 1 and False (0) for player 2.</source>
        <translation>Les données des deux joueurs se trouvent dans des tableaux de variables et de contrôles atteints par le booléen gblnPlayer1&#x202f;: True (-1) pour le joueur 1 et False (0) pour le joueur 2.</translation>
    </message>
    <message>
        <source>Control arrays cannot have negative indices, so the index used is the negated flag: lblWinPlayer(-gblnPlayer1) is element 1 for player 1 and element 0 for player 2, and every two-element player array is reached the same way.</source>
        <translation>Les tableaux de contrôles ne peuvent pas avoir d&apos;indices négatifs&#x202f;; l&apos;indice utilisé est donc le drapeau changé de signe&#x202f;: lblWinPlayer(-gblnPlayer1) est l&apos;élément 1 pour le joueur 1 et l&apos;élément 0 pour le joueur 2, et chaque tableau de joueurs à deux éléments s&apos;atteint de la même façon.</translation>
    </message>
    <message>
        <source>The procedure SwitchPlayer changes players by toggling gblnPlayer1.</source>
        <translation>La procédure SwitchPlayer change de joueur en inversant gblnPlayer1.</translation>
    </message>
    <message>
        <source>An enumerated type could have served instead of the Boolean.</source>
        <translation>Un type énuméré aurait pu remplacer le booléen.</translation>
    </message>
    <message>
        <source>4) Control Arrays</source>
        <translation>4) Tableaux de contrôles</translation>
    </message>
    <message>
        <source>       lblCard()</source>
        <translation>       lblCard()</translation>
    </message>
    <message>
        <source>       A 64 element label array laid out as an 8 X 8 grid; the caption of lblCard(i) is the value of mintDealtCards(i), and a click on any square passes its index to one click handler.</source>
        <translation>       Un tableau de 64 étiquettes disposées en grille 8 X 8&#x202f;; le texte de lblCard(i) est la valeur de mintDealtCards(i), et un clic sur une case transmet son indice à un seul gestionnaire de clic.</translation>
    </message>
    <message>
        <source>       lblNamePlayer()</source>
        <translation>       lblNamePlayer()</translation>
    </message>
    <message>
        <source>       A 2 element label array which displays the names of the two players.</source>
        <translation>       Un tableau de 2 étiquettes qui affiche les noms des deux joueurs.</translation>
    </message>
    <message>
        <source>       lblMatchesPlayer()</source>
        <translation>       lblMatchesPlayer()</translation>
    </message>
    <message>
        <source>       A 2 element label array which displays how many matches (points) the players have accumulated.</source>
        <translation>       Un tableau de 2 étiquettes qui affiche combien de paires (points) les joueurs ont réunies.</translation>
    </message>
    <message>
        <source>       lblMovesPlayer()</source>
        <translation>       lblMovesPlayer()</translation>
    </message>
    <message>
        <source>       A 2 element label array which displays how many moves each player has made.</source>
        <translation>       Un tableau de 2 étiquettes qui affiche combien de coups chaque joueur a joués.</translation>
    </message>
    <message>
        <source>       lblWinPlayer()</source>
        <translation>       lblWinPlayer()</translation>
    </message>
    <message>
        <source>       A 2 element label array which displays how many wins each player has acquired.</source>
        <translation>       Un tableau de 2 étiquettes qui affiche combien de victoires chaque joueur a remportées.</translation>
    </message>
    <message>
        <source>       lblLossPlayer()</source>
        <translation>       lblLossPlayer()</translation>
    </message>
    <message>
        <source>       A 2 element label array which displays how many losses each player has acquired.</source>
        <translation>       Un tableau de 2 étiquettes qui affiche combien de défaites chaque joueur a subies.</translation>
    </message>
    <message>
        <source>       lblTiePlayer()</source>
        <translation>       lblTiePlayer()</translation>
    </message>
    <message>
        <source>       A 2 element label array which displays how many ties each player has acquired.</source>
        <translation>       Un tableau de 2 étiquettes qui affiche combien d&apos;égalités chaque joueur a obtenues.</translation>
    </message>
    <message>
        <source>       lblPlayerTurn()</source>
        <translation>       lblPlayerTurn()</translation>
    </message>
    <message>
        <source>       A 2 element label array which displays who&apos;s turn it is.</source>
        <translation>       Un tableau de 2 étiquettes qui indique quel joueur doit jouer.</translation>
    </message>
    <message>
        <source>       optCardsPerRow()</source>
        <translation>       optCardsPerRow()</translation>
    </message>
    <message>
        <source>       A group of option buttons for selecting the grid size.</source>
        <translation>       Un groupe de boutons d&apos;option pour choisir la taille de la grille.</translation>
    </message>
    <message>
        <source>       optComputerSkillLevel()</source>
        <translation>       optComputerSkillLevel()</translation>
    </message>
    <message>
        <source>       A group of option buttons for selecting the computer&apos;s skill level.</source>
        <translation>       Un groupe de boutons d&apos;option pour choisir le niveau de l&apos;ordinateur.</translation>
    </message>
    <message>
        <source>       cboPlayer()</source>
        <translation>       cboPlayer()</translation>
    </message>
    <message>
        <source>       A pair of dropdown combo boxes for selecting two human player names.</source>
        <translation>       Deux listes déroulantes modifiables pour choisir les noms de deux joueurs humains.</translation>
    </message>
    <message>
        <source>Rules of Concentration</source>
        <translation>Règles du jeu</translation>
    </message>
    <message>
        <source>RULES OF CONCENTRATION</source>
        <translation>RÈGLES DU JEU</translation>
    </message>
    <message>
        <source>Playing Concentration</source>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>PLAYING CONCENTRATION</source>
        <translation>COMMENT JOUER</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Fonctions</translation>
    </message>
    <message>
        <source>FEATURES</source>
        <translation>FONCTIONS</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <translation>OPTIONS</translation>
    </message>
    <message>
        <source>Grid Size</source>
        <translation>Taille de la grille</translation>
    </message>
    <message>
        <source>GRID SIZE</source>
        <translation>TAILLE DE LA GRILLE</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>STATISTICS</source>
        <translation>STATISTIQUES</translation>
    </message>
    <message>
        <source>Computer Mode</source>
        <translation>Mode ordinateur</translation>
    </message>
    <message>
        <source>COMPUTER MODE</source>
        <translation>MODE ORDINATEUR</translation>
    </message>
    <message>
        <source>Cheat Mode</source>
        <translation>Mode triche</translation>
    </message>
    <message>
        <source>CHEAT MODE</source>
        <translation>MODE TRICHE</translation>
    </message>
    <message>
        <source>Mode Interactions</source>
        <translation>Interaction des modes</translation>
    </message>
    <message>
        <source>INTERACTION OF CHEAT MODE AND COMPUTER PLAY MODE</source>
        <translation>INTERACTION DES MODES TRICHE ET ORDINATEUR</translation>
    </message>
    <message>
        <source>Programming Notes</source>
        <translation>Notes de pro­grammation</translation>
    </message>
    <message>
        <source>PROGRAMMING</source>
        <translation>NOTES DE PROGRAMMATION</translation>
    </message>
    <message>
        <source>CONCENTRATION  HELP  FILE</source>
        <translation>AIDE  DE  CONCENTRATION</translation>
    </message>
    <message>
        <source>Please select a subject by clicking on a topic in the left column.</source>
        <translation>Veuillez cliquer sur un thème dans la colonne de gauche.</translation>
    </message>
    <message>
        <source>The settings file, DefaultSettings.dat, lies in the same directory as the program&apos;s executable, TalvoConcentration, when the game runs from the folder it was built in. An installed game keeps it in the user&apos;s data folder instead: ~/.local/share/talvo-concentration, or $XDG_DATA_HOME/talvo-concentration when XDG_DATA_HOME is set.</source>
        <translation>Le fichier des réglages, DefaultSettings.dat, se trouve dans le même répertoire que l&apos;exécutable du programme, TalvoConcentration, quand le jeu tourne depuis le dossier où il a été compilé. Un jeu installé le garde plutôt dans le dossier de données de l&apos;utilisateur&#x202f;: ~/.local/share/talvo-concentration, ou $XDG_DATA_HOME/talvo-concentration quand la variable XDG_DATA_HOME est définie.</translation>
    </message>
    <message>
        <source>The records file, PlayerRecords.dat, lies in the same directory as the settings file: beside the program&apos;s executable when the game runs from the folder it was built in, and in the user&apos;s data folder for an installed game, ~/.local/share/talvo-concentration, or $XDG_DATA_HOME/talvo-concentration when XDG_DATA_HOME is set.</source>
        <translation>Le fichier des joueurs, PlayerRecords.dat, se trouve dans le même répertoire que le fichier des réglages&#x202f;: à côté de l&apos;exécutable du programme quand le jeu tourne depuis le dossier où il a été compilé, et dans le dossier de données de l&apos;utilisateur pour un jeu installé, ~/.local/share/talvo-concentration, ou $XDG_DATA_HOME/talvo-concentration quand la variable XDG_DATA_HOME est définie.</translation>
    </message>
</context>
<context>
    <name>MenuItemAccessible</name>
    <message>
        <source>not checked</source>
        <translation>non coché</translation>
    </message>
</context>
<context>
    <name>NameCheck</name>
    <message>
        <source>Please select or enter a new name.</source>
        <translation>Veuillez choisir un nom ou en saisir un nouveau.</translation>
    </message>
    <message>
        <source>Missing Name</source>
        <translation>Nom manquant</translation>
    </message>
    <message>
        <source>Human player can not use &apos;Computer&apos; name.</source>
        <translation>Un joueur humain ne peut pas s&apos;appeler «&#x202f;Computer&#x202f;».</translation>
    </message>
    <message>
        <source>Illegal Name</source>
        <translation>Nom interdit</translation>
    </message>
    <message>
        <source>Player %1 can&apos;t be &apos;Anonymous %2&apos;.</source>
        <translation>Le joueur %1 ne peut pas être «&#x202f;Anonymous %2&#x202f;».</translation>
    </message>
    <message>
        <source>Players can&apos;t have the same name.</source>
        <translation>Les joueurs ne peuvent pas avoir le même nom.</translation>
    </message>
    <message>
        <source>Duplicate Names</source>
        <translation>Noms identiques</translation>
    </message>
</context>
<context>
    <name>ResultPopup</name>
    <message>
        <source>Congratulations, %1, you have a match!</source>
        <translation>Bravo, %1, vous avez une paire&#x202f;!</translation>
    </message>
    <message>
        <source>Sorry, %1, no match.</source>
        <translation>Dommage, %1, pas de paire.</translation>
    </message>
    <message numerus="yes">
        <source>%1, you win with %2 matches!</source>
        <translation>
            <numerusform>%1, vous gagnez avec %2 paire&#x202f;!</numerusform>
            <numerusform>%1, vous gagnez avec %2 paires&#x202f;!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It&apos;s a tie, with %1 matches each.</source>
        <translation>
            <numerusform>Égalité&#x202f;: %1 paire chacun.</numerusform>
            <numerusform>Égalité&#x202f;: %1 paires chacun.</numerusform>
        </translation>
    </message>
    <message>
        <source>There are no more squares left to select.</source>
        <translation>Il ne reste plus aucune case à retourner.</translation>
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
        <translation>8 cases</translation>
    </message>
    <message>
        <source>&amp;4 X 4</source>
        <translation>&amp;4 X 4</translation>
    </message>
    <message>
        <source>16 squares</source>
        <translation>16 cases</translation>
    </message>
    <message>
        <source>&amp;5 X 5</source>
        <translation>&amp;5 X 5</translation>
    </message>
    <message>
        <source>24 squares</source>
        <translation>24 cases</translation>
    </message>
    <message>
        <source>&amp;6 X 6</source>
        <translation>&amp;6 X 6</translation>
    </message>
    <message>
        <source>36 squares</source>
        <translation>36 cases</translation>
    </message>
    <message>
        <source>&amp;7 X 7</source>
        <translation>&amp;7 X 7</translation>
    </message>
    <message>
        <source>48 squares</source>
        <translation>48 cases</translation>
    </message>
    <message>
        <source>&amp;8 X 8</source>
        <translation>&amp;8 X 8</translation>
    </message>
    <message>
        <source>64 squares</source>
        <translation>64 cases</translation>
    </message>
    <message>
        <source>&amp;Amnestic</source>
        <translation>Dis&amp;trait</translation>
    </message>
    <message>
        <source>Computer remembers 0% of viewed squares.</source>
        <translation>L&apos;ordinateur retient 0&#x202f;% des cases vues.</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Facile</translation>
    </message>
    <message>
        <source>Computer remembers 10% of viewed squares.</source>
        <translation>L&apos;ordinateur retient 10&#x202f;% des cases vues.</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Moyen</translation>
    </message>
    <message>
        <source>Computer remembers 25% of viewed squares.</source>
        <translation>L&apos;ordinateur retient 25&#x202f;% des cases vues.</translation>
    </message>
    <message>
        <source>&amp;Difficult</source>
        <translation>&amp;Difficile</translation>
    </message>
    <message>
        <source>Computer remembers 50% of viewed squares.</source>
        <translation>L&apos;ordinateur retient 50&#x202f;% des cases vues.</translation>
    </message>
    <message>
        <source>&amp;Savant</source>
        <translation>&amp;Savant</translation>
    </message>
    <message>
        <source>Computer remembers 100% of viewed squares.</source>
        <translation>L&apos;ordinateur retient 100&#x202f;% des cases vues.</translation>
    </message>
    <message>
        <source>Human vs. &amp;Computer</source>
        <translation>Humain vs o&amp;rdinateur</translation>
    </message>
    <message>
        <source>Computer will first seach for a matched pair among memorized square(s), then select fresh square(s) at random if necessary.</source>
        <translation>L&apos;ordinateur cherche d&apos;abord une paire parmi les cases retenues, puis retourne au besoin de nouvelles cases au hasard.</translation>
    </message>
    <message>
        <source>Human vs. &amp;Human</source>
        <translation>Humain vs &amp;humain</translation>
    </message>
    <message>
        <source>Two people take turns selecting pairs of squares.</source>
        <translation>Deux personnes retournent deux cases chacune à leur tour.</translation>
    </message>
    <message>
        <source>Computer Skill Level</source>
        <translation>Niveau de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Grid Size</source>
        <translation>Taille de la grille</translation>
    </message>
</context>
<context>
    <name>SkillLevel</name>
    <message>
        <source>(Amnestic)</source>
        <translation>(Distrait)</translation>
    </message>
    <message>
        <source>Computer remembers 0% of viewed cards.</source>
        <translation>L&apos;ordinateur retient 0&#x202f;% des cases vues.</translation>
    </message>
    <message>
        <source>(Easy)</source>
        <translation>(Facile)</translation>
    </message>
    <message>
        <source>Computer remembers 10% of viewed cards.</source>
        <translation>L&apos;ordinateur retient 10&#x202f;% des cases vues.</translation>
    </message>
    <message>
        <source>(Medium)</source>
        <translation>(Moyen)</translation>
    </message>
    <message>
        <source>Computer remembers 25% of viewed cards.</source>
        <translation>L&apos;ordinateur retient 25&#x202f;% des cases vues.</translation>
    </message>
    <message>
        <source>(Difficult)</source>
        <translation>(Difficile)</translation>
    </message>
    <message>
        <source>Computer remembers 50% of viewed cards.</source>
        <translation>L&apos;ordinateur retient 50&#x202f;% des cases vues.</translation>
    </message>
    <message>
        <source>(Savant)</source>
        <translation>(Savant)</translation>
    </message>
    <message>
        <source>Computer remembers 100% of viewed cards.</source>
        <translation>L&apos;ordinateur retient 100&#x202f;% des cases vues.</translation>
    </message>
</context>
<context>
    <name>StartApplication</name>
    <message>
        <source>Talvo Concentration needs a graphical session (an X11 or Wayland display): DISPLAY and WAYLAND_DISPLAY are not set.</source>
        <translation>Talvo Concentration a besoin d&apos;une session graphique (un affichage X11 ou Wayland)&#x202f;: DISPLAY et WAYLAND_DISPLAY ne sont pas définies.</translation>
    </message>
    <message>
        <source>Talvo Concentration needs a graphical session (an X11 or Wayland display): the window system could not be reached.</source>
        <translation>Talvo Concentration a besoin d&apos;une session graphique (un affichage X11 ou Wayland)&#x202f;: le système de fenêtres est inaccessible.</translation>
    </message>
    <message>
        <source>Talvo Concentration needs a graphical session (an X11 or Wayland display): this Wayland session offers no X server (XWayland), and Qt&apos;s Wayland plug-in (Debian package qt6-wayland) is not installed.</source>
        <translation>Talvo Concentration a besoin d&apos;une session graphique (un affichage X11 ou Wayland)&#x202f;: cette session Wayland n&apos;offre aucun serveur X (XWayland), et le module Wayland de Qt (paquet Debian qt6-wayland) n&apos;est pas installé.</translation>
    </message>
</context>
<context>
    <name>StatisticsTable</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Tie</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>Moy.</translation>
    </message>
    <message>
        <source>Last Game Date</source>
        <translation>Dernière partie</translation>
    </message>
    <message>
        <source>%1: wins %2, losses %3, ties %4, average %5.</source>
        <translation>%1&#x202f;: victoires %2, défaites %3, égalités %4, moyenne %5.</translation>
    </message>
    <message>
        <source>%1: wins %2, losses %3, ties %4, average %5, last game %6.</source>
        <translation>%1&#x202f;: victoires %2, défaites %3, égalités %4, moyenne %5, dernière partie %6.</translation>
    </message>
</context>
<context>
    <name>talvo::NameComboBox</name>
    <message>
        <source>A player&apos;s name cannot hold this character.</source>
        <translation>Un nom de joueur ne peut pas contenir ce caractère.</translation>
    </message>
</context>
<context>
    <name>talvo::ResultPopupDialog</name>
    <message>
        <source>Purple, because the primary colors Red and Blue combine to make Magenta.</source>
        <translation>Violet, car les couleurs primaires rouge et bleu donnent ensemble du magenta.</translation>
    </message>
    <message>
        <source> Match = Yes</source>
        <translation> Paire = Oui</translation>
    </message>
    <message>
        <source> Match = No</source>
        <translation> Paire = Non</translation>
    </message>
    <message>
        <source> Winner!</source>
        <translation> Victoire&#x202f;!</translation>
    </message>
    <message>
        <source> It&apos;s a tie.</source>
        <translation> Égalité.</translation>
    </message>
    <message>
        <source> No more squares.</source>
        <translation> Plus de cases.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Keep Playing</source>
        <translation>&amp;Continuer</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
</context>
<context>
    <name>talvo::frmAbout</name>
    <message>
        <source> About Talvo Concentration</source>
        <translation> À propos de Talvo Concentration</translation>
    </message>
    <message>
        <source>Talvo Concentration</source>
        <translation>Talvo Concentration</translation>
    </message>
    <message>
        <source>Free to play, with no warranty.</source>
        <translation>Jeu gratuit, sans aucune garantie.</translation>
    </message>
    <message>
        <source>Thinker logo drawn for Talvo.</source>
        <translation>Logo du penseur dessiné pour Talvo.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version&#x202f;: %1</translation>
    </message>
    <message>
        <source>Written by the Talvo Concentration team</source>
        <translation>Créé par l&apos;équipe de Talvo Concentration</translation>
    </message>
    <message>
        <source>No web browser could be started to open the web site:

%1</source>
        <translation>Aucun navigateur web n&apos;a pu être lancé pour ouvrir le site&#x202f;:

%1</translation>
    </message>
    <message>
        <source>Released: %1</source>
        <translation>Publié le %1</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>How the About box writes the release day, in the date format of Qt&apos;s QLocale::toString (d day, MMMM month name, yyyy year); the month&apos;s name comes from the language.</extracomment>
        <translation>d MMMM yyyy</translation>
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
        <translation>Joueur 1</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Paires</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Coups</translation>
    </message>
    <message>
        <source>W</source>
        <translation>V</translation>
    </message>
    <message>
        <source>L</source>
        <translation>D</translation>
    </message>
    <message>
        <source>T</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Win, Loss &amp; Tie for current pair of players.</source>
        <translation>Victoires, défaites et égalités des deux joueurs actuels.</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Joueur 2</translation>
    </message>
    <message>
        <source>Player&apos;s Turn</source>
        <translation>Au tour de</translation>
    </message>
    <message>
        <source>Matches of %1</source>
        <translation>Paires de %1</translation>
    </message>
    <message>
        <source>Moves of %1</source>
        <translation>Coups de %1</translation>
    </message>
    <message>
        <source>Wins of %1</source>
        <translation>Victoires de %1</translation>
    </message>
    <message>
        <source>Losses of %1</source>
        <translation>Défaites de %1</translation>
    </message>
    <message>
        <source>Ties of %1</source>
        <translation>Égalités de %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New Game...</source>
        <translation>&amp;Nouvelle partie...</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Statistiques...</translation>
    </message>
    <message>
        <source>Cheat &amp;Mode</source>
        <translation>Mode &amp;triche</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>&amp;Sommaire...</translation>
    </message>
    <message>
        <source>&amp;About Concentration...</source>
        <translation>À &amp;propos de Concentration...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Help &amp;Contents...</source>
        <translation>Sommaire de l&apos;&amp;aide...</translation>
    </message>
    <message>
        <source>The player records can no longer be saved.

Records, statistics and the Options dialog are switched off until Concentration is started again.</source>
        <translation>Les fiches des joueurs ne peuvent plus être enregistrées.

Les fiches, les statistiques et la fenêtre Options restent désactivées jusqu&apos;au prochain lancement de Concentration.</translation>
    </message>
    <message>
        <source>Player Records</source>
        <translation>Fiches des joueurs</translation>
    </message>
    <message>
        <source>Do you really want to print?          </source>
        <translation>Voulez-vous vraiment imprimer&#x202f;?          </translation>
    </message>
    <message>
        <source>Print ?</source>
        <translation>Imprimer&#x202f;?</translation>
    </message>
    <message>
        <source> Do you really want to quit Concentration?     </source>
        <translation> Voulez-vous vraiment quitter Concentration&#x202f;?     </translation>
    </message>
    <message>
        <source>Quit Concentration?</source>
        <translation>Quitter Concentration&#x202f;?</translation>
    </message>
</context>
<context>
    <name>talvo::frmHelp</name>
    <message>
        <source> Help - Talvo Concentration</source>
        <translation> Aide - Talvo Concentration</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>talvo::frmNewGame</name>
    <message>
        <source> New Game</source>
        <translation> Nouvelle partie</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nouvelle&#x202f;partie</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Joueur 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Joueur 2</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>A&amp;nnuler</translation>
    </message>
</context>
<context>
    <name>talvo::frmOptions</name>
    <message>
        <source> Options</source>
        <translation> Options</translation>
    </message>
    <message>
        <source>Default Start Up Settings</source>
        <translation>Réglages au démarrage</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>A&amp;nnuler</translation>
    </message>
</context>
<context>
    <name>talvo::frmStatistics</name>
    <message>
        <source> Statistics</source>
        <translation> Statistiques</translation>
    </message>
    <message>
        <source>Sorry, there are no player statistics available.

Player records are kept only if Concentration is run from a rewritable disk such as a hard drive or floppy disk.

This game session was probably started from a CDROM or some other write protected disk , which does not permit the storing of a player record file.</source>
        <translation>Désolé, aucune statistique n&apos;est disponible.

Les fiches des joueurs ne sont conservées que si Concentration tourne depuis un disque inscriptible, comme un disque dur ou une disquette.

Cette partie a sans doute été lancée depuis un CD‑ROM ou un autre disque protégé en écriture, où le fichier des joueurs ne peut pas être enregistré.</translation>
    </message>
    <message>
        <source>Click &apos;Update&apos; or F12 to view the latest records.
Click in each column to sort the records.

Click &apos;Reset&apos; to reset the three default player&apos;s
Win | Loss | Tie scores to 0 | 0 | 0 , and delete all the custom name records. See Help (F1).</source>
        <translation>«&#x202f;Actualiser&#x202f;» ou F12 affiche les dernières fiches.
Un clic sur une colonne trie la liste.

«&#x202f;Réinitialiser&#x202f;» remet les trois joueurs fixes à
V | D | E = 0 | 0 | 0 et efface tous les autres noms. Voir l&apos;aide (F1).</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Actualiser</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Réinitialiser</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>WARNING:

This will reset the computer&apos;s record and delete the records for all other players.

Do you really want to delete all the player records?
</source>
        <translation>ATTENTION&#x202f;:

La fiche de l&apos;ordinateur sera remise à zéro et les fiches de tous les autres joueurs seront effacées.

Voulez-vous vraiment effacer toutes les fiches des joueurs&#x202f;?
</translation>
    </message>
    <message>
        <source>Delete All Records</source>
        <translation>Effacer toutes les fiches</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Fiches</translation>
    </message>
    <message>
        <source>Sorts the records by this column.</source>
        <translation>Trie les fiches selon cette colonne.</translation>
    </message>
    <message>
        <source>Sorted by %1.</source>
        <translation>Trié par %1.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Victoires</translation>
    </message>
    <message>
        <source>Losses</source>
        <translation>Défaites</translation>
    </message>
    <message>
        <source>Ties</source>
        <translation>Égalités</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Last game date</source>
        <translation>Date de la dernière partie</translation>
    </message>
</context>
</TS>
