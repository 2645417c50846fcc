<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>BoardLook</name>
    <message>
        <source>Please select File...New Game (F5)</source>
        <translation>Escolha Arquivo...Nova partida (F5)</translation>
    </message>
    <message>
        <source>(Skill Level)</source>
        <translation>(Nível)</translation>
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
        <translation>Linha %1, coluna %2: %3</translation>
    </message>
    <message>
        <source>Row %1, column %2, face down, cheat mode shows %3</source>
        <translation>Linha %1, coluna %2, virada para baixo, o modo trapaça mostra %3</translation>
    </message>
    <message>
        <source>Row %1, column %2, face down</source>
        <translation>Linha %1, coluna %2, virada para baixo</translation>
    </message>
    <message>
        <source>Row %1, column %2, taken, cheat mode shows %3</source>
        <translation>Linha %1, coluna %2, retirada, o modo trapaça mostra %3</translation>
    </message>
    <message>
        <source>Row %1, column %2, taken</source>
        <translation>Linha %1, coluna %2, retirada</translation>
    </message>
    <message>
        <source>Its number is red.</source>
        <translation>O número está em vermelho.</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3.</source>
        <translation>Linha %1, coluna %2: %3.</translation>
    </message>
    <message>
        <source>%1 turned up row %2, column %3: %4, and row %5, column %6: %7.</source>
        <translation>%1 virou a casa da linha %2, coluna %3: %4, e a da linha %5, coluna %6: %7.</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <translation>Vez de %1.</translation>
    </message>
    <message>
        <source>Both squares are face down again.</source>
        <translation>As duas casas voltaram a ficar viradas para baixo.</translation>
    </message>
    <message>
        <source>Both squares are taken.</source>
        <translation>As duas casas foram retiradas.</translation>
    </message>
    <message>
        <source>New game on the %1 X %1 grid.</source>
        <translation>Nova partida no tabuleiro %1 X %1.</translation>
    </message>
    <message>
        <source>The arrow keys move over the squares, Space or Enter turns one up, and F8 says the scores.</source>
        <translation>As setas passam de uma casa para outra, Espaço ou Enter vira a casa, e F8 lê a pontuação.</translation>
    </message>
    <message>
        <source>No game is dealt yet: F5 starts a new game.</source>
        <translation>Ainda não há partida em andamento: F5 inicia uma nova partida.</translation>
    </message>
    <message>
        <source>Cheat mode on: every square shows its number.</source>
        <translation>Modo trapaça ligado: todas as casas mostram o seu número.</translation>
    </message>
    <message>
        <source>Cheat mode off.</source>
        <translation>Modo trapaça desligado.</translation>
    </message>
    <message>
        <source>%1: matches %2, moves %3, wins %4, losses %5, ties %6.</source>
        <translation>%1: pares %2, lances %3, vitórias %4, derrotas %5, empates %6.</translation>
    </message>
</context>
<context>
    <name>HelpTopics</name>
    <message>
        <source>       Amnestic:</source>
        <translation>       Amnésico:</translation>
    </message>
    <message>
        <source>       Computer remembers the value of none of the viewed squares</source>
        <translation>       O computador não memoriza nenhuma das casas vistas</translation>
    </message>
    <message>
        <source>       Easy:</source>
        <translation>       Fácil:</translation>
    </message>
    <message>
        <source>       Computer remembers the value of 10% of the viewed squares</source>
        <translation>       O computador memoriza 10% das casas vistas</translation>
    </message>
    <message>
        <source>       Medium:</source>
        <translation>       Médio:</translation>
    </message>
    <message>
        <source>       Computer remembers the value of 25% of the viewed squares</source>
        <translation>       O computador memoriza 25% das casas vistas</translation>
    </message>
    <message>
        <source>       Difficult:</source>
        <translation>       Difícil:</translation>
    </message>
    <message>
        <source>       Computer remembers the value of 50% of the viewed squares</source>
        <translation>       O computador memoriza 50% das casas vistas</translation>
    </message>
    <message>
        <source>       Savant:</source>
        <translation>       Sábio:</translation>
    </message>
    <message>
        <source>       Computer remembers the value of all of the viewed squares</source>
        <translation>       O computador memoriza todas as casas vistas</translation>
    </message>
    <message>
        <source>Two players take turns choosing two squares, one at a time. A chosen square turns from cyan to yellow and shows its number. A player who remembers where the partner of the first square lies can choose it; otherwise the second square is a guess.</source>
        <translation>Na sua vez, cada um dos dois jogadores escolhe duas casas, uma de cada vez. A casa escolhida passa de ciano para amarelo e mostra o seu número. Quem se lembrar de onde está a outra casa do par da primeira pode escolhê-la; caso contrário, a segunda casa é um palpite.</translation>
    </message>
    <message>
        <source>A matching pair scores one point and leaves play: both squares turn from yellow to grey and can no longer be chosen. A pair that does not match turns back to question marks on cyan, and either player may choose those squares again.</source>
        <translation>Um par encontrado vale um ponto e sai do jogo: as duas casas passam de amarelo para cinza e não podem mais ser escolhidas. Duas casas diferentes voltam a mostrar pontos de interrogação sobre ciano, e qualquer jogador pode escolhê-las de novo.</translation>
    </message>
    <message>
        <source>On the 8 X 8 grid there are 64 squares and 32 matches. The first player to collect 17 matches wins; when each player has 16, no squares are left and the game is a draw (a tie).</source>
        <translation>No tabuleiro 8 X 8 há 64 casas e 32 pares. Vence o primeiro jogador que juntar 17 pares; quando cada jogador tem 16, não sobra nenhuma casa e a partida termina empatada.</translation>
    </message>
    <message>
        <source>A new game can be started at any time with File...New Game... or F5, or with New Game... on the pop-up menu that a right click anywhere on the game opens. The New Game window offers two modes, &apos;Human vs. Human&apos; and &apos;Human vs. Computer&apos;.</source>
        <translation>Uma nova partida pode ser iniciada a qualquer momento com Arquivo...Nova partida... ou F5, ou com Nova partida... no menu que se abre ao clicar com o botão direito em qualquer ponto do jogo. A janela Nova partida oferece dois modos: “Contra outra pessoa” e “Contra o computador”.</translation>
    </message>
    <message>
        <source>If playing against the computer, select the desired skill level:</source>
        <translation>Para jogar contra o computador, escolha o nível desejado:</translation>
    </message>
    <message>
        <source>Type the players&apos; names and click OK. Cancel, or the window&apos;s close box, leaves the New Game window without starting a game.</source>
        <translation>Digite os nomes dos jogadores e clique em OK. Cancelar, ou o botão de fechar da janela, sai da janela Nova partida sem iniciar nenhuma partida.</translation>
    </message>
    <message>
        <source>When a name is changed while the game runs from a disk that cannot hold the records file, the win, loss and tie totals of both players start again from zero with the new game. Otherwise the stored records of names already known are fetched and shown on the board.</source>
        <translation>Se um nome for alterado enquanto o jogo é executado a partir de um disco que não pode guardar o arquivo de registros, as vitórias, derrotas e empates dos dois jogadores voltam a zero com a nova partida. Caso contrário, os registros guardados dos nomes já conhecidos são carregados e mostrados no tabuleiro.</translation>
    </message>
    <message>
        <source>To play, click two squares; the same square cannot be chosen twice in one turn. A pop-up then tells whether the two squares match, and the move count goes up by one (and the match count too, for a match). Click OK to go on.</source>
        <translation>Para jogar, clique em duas casas; a mesma casa não pode ser escolhida duas vezes no mesmo lance. Uma janela informa então se as duas casas formam um par, e a contagem de lances aumenta em um (a de pares também, se for um par). Clique em OK para continuar.</translation>
    </message>
    <message>
        <source>When playing against the computer, the computer then chooses its two squares at once, highlights them so that they can be looked over, and announces whether it found a match. Click OK to go on.</source>
        <translation>No jogo contra o computador, ele escolhe em seguida as duas casas de uma só vez e as destaca para que você possa vê-las, e então anuncia se encontrou um par. Clique em OK para continuar.</translation>
    </message>
    <message>
        <source>When a match wins the game while squares are still left, the winner may start a new game or keep playing; when play goes on, a pop-up offers a new game once every square has been used.</source>
        <translation>Quando um par decide a partida e ainda restam casas, o vencedor pode iniciar uma nova partida ou continuar; se o jogo continuar, uma janela oferece uma nova partida assim que todas as casas tiverem sido usadas.</translation>
    </message>
    <message>
        <source>To cheat and see every value, choose View...Cheat Mode (F12). Cheat mode can be switched on and off at any time while the game waits for a player to choose a square.</source>
        <translation>Para trapacear e ver todos os valores, escolha Exibir...Modo trapaça (F12). O modo trapaça pode ser ligado e desligado a qualquer momento enquanto o jogo espera que um jogador escolha uma casa.</translation>
    </message>
    <message>
        <source>1) Variable Grid Size</source>
        <translation>1) Tamanho variável do tabuleiro</translation>
    </message>
    <message>
        <source>Players can choose from six different grid sizes:</source>
        <translation>Os jogadores podem escolher entre seis tamanhos de tabuleiro:</translation>
    </message>
    <message>
        <source>       3 X 3  -    8 squares                     6 X 6  -  36 squares</source>
        <translation>       3 X 3  -    8 casas                         6 X 6  -  36 casas</translation>
    </message>
    <message>
        <source>       4 X 4  -  16 squares                     7 X 7  -  48 squares</source>
        <translation>       4 X 4  -  16 casas                         7 X 7  -  48 casas</translation>
    </message>
    <message>
        <source>       5 X 5  -  24 squares                     8 X 8  -  64 squares</source>
        <translation>       5 X 5  -  24 casas                         8 X 8  -  64 casas</translation>
    </message>
    <message>
        <source>2) Random Number Assignment</source>
        <translation>2) Distribuição aleatória dos números</translation>
    </message>
    <message>
        <source>Every new game deals the numbers to the squares in a new random order.</source>
        <translation>Cada nova partida distribui os números pelas casas numa nova ordem aleatória.</translation>
    </message>
    <message>
        <source>3) Random Computer Play Mode</source>
        <translation>3) Lances aleatórios do computador</translation>
    </message>
    <message>
        <source>On its turn the computer first looks among the squares it has memorized for a pair. Failing that, it picks a square at random and looks in its memory for that square&apos;s partner; failing that too, it picks the second square at random.</source>
        <translation>Na sua vez, o computador procura primeiro um par entre as casas que memorizou. Se não encontrar, escolhe uma casa ao acaso e procura na memória a outra casa desse par; se também não encontrar, escolhe a segunda casa ao acaso.</translation>
    </message>
    <message>
        <source>Squares the computer picks at random show the usual grey text; squares it picks from memory show red text.</source>
        <translation>As casas que o computador escolhe ao acaso mostram o texto cinza normal; as que ele escolhe de memória mostram texto vermelho.</translation>
    </message>
    <message>
        <source>4) Variable Computer Skill Level</source>
        <translation>4) Nível variável do computador</translation>
    </message>
    <message>
        <source>The computer can remember 0, 10, 25, 50 or 100 % of the values turned up in either player&apos;s turns. At the middle levels, which values it keeps is left to chance and differs from game to game.</source>
        <translation>O computador pode memorizar 0, 10, 25, 50 ou 100% dos valores virados por qualquer um dos jogadores. Nos níveis intermediários, o acaso decide quais valores ele guarda, e isso muda de uma partida para outra.</translation>
    </message>
    <message>
        <source>5) Cheat Mode (F12)</source>
        <translation>5) Modo trapaça (F12)</translation>
    </message>
    <message>
        <source>Cheat mode shows or hides all values. Against the computer, the squares still in play that the computer has memorized show red text.</source>
        <translation>O modo trapaça mostra ou esconde todos os valores. Contra o computador, as casas ainda em jogo que o computador memorizou mostram texto vermelho.</translation>
    </message>
    <message>
        <source>6) Statistics (F9)</source>
        <translation>6) Estatísticas (F9)</translation>
    </message>
    <message>
        <source>When the game runs from a rewritable disk (not a CD), it keeps win, loss and tie records for up to 15 players and shows them together in a table that sorts by any column you click.</source>
        <translation>Quando o jogo é executado a partir de um disco regravável (não um CD), ele guarda os registros de vitórias, derrotas e empates de até 15 jogadores e os mostra juntos numa tabela que pode ser ordenada por qualquer coluna em que você clicar.</translation>
    </message>
    <message>
        <source>7) Options (CTRL O)</source>
        <translation>7) Opções (Ctrl+O)</translation>
    </message>
    <message>
        <source>A default start-up configuration can be stored; it is used each time the program starts and is made of:</source>
        <translation>É possível salvar configurações iniciais, usadas sempre que o programa é iniciado. Elas incluem:</translation>
    </message>
    <message>
        <source>       Grid Size            Computer Mode            Computer Skill Level</source>
        <translation>       Tamanho do tabuleiro      Modo de jogo      Nível do computador</translation>
    </message>
    <message>
        <source>8) New Game Displays Current Settings (F5)</source>
        <translation>8) A janela Nova partida mostra as configurações atuais (F5)</translation>
    </message>
    <message>
        <source>The New Game window opens with the current mode and player names. Changes abandoned with Cancel or the close box are discarded, and the current settings appear again the next time the window opens.</source>
        <translation>A janela Nova partida abre com o modo e os nomes de jogadores atuais. Alterações abandonadas com Cancelar ou com o botão de fechar são descartadas, e as configurações atuais voltam a aparecer na próxima vez que a janela abrir.</translation>
    </message>
    <message>
        <source>9) Help and Statistics Window Position and Size is Retained (F1)</source>
        <translation>9) As janelas Ajuda e Estatísticas mantêm posição e tamanho (F1)</translation>
    </message>
    <message>
        <source>A Help or Statistics window that was moved or resized before it was closed opens again at the same place and in the same size.</source>
        <translation>Uma janela Ajuda ou Estatísticas que foi movida ou redimensionada antes de ser fechada volta a abrir no mesmo lugar e com o mesmo tamanho.</translation>
    </message>
    <message>
        <source>When the game runs from a writable disk, it keeps a default configuration file that can be changed. Its settings are loaded into the New Game window for the first game after the program starts, and only for that game.</source>
        <translation>Quando o jogo é executado a partir de um disco gravável, ele mantém um arquivo de configurações iniciais que pode ser alterado. As configurações desse arquivo são carregadas na janela Nova partida para a primeira partida depois que o programa é iniciado, e somente para essa partida.</translation>
    </message>
    <message>
        <source>The Options window opens from File...Options or CTRL O and sets the default grid size, computer mode and computer skill level.</source>
        <translation>A janela Opções, aberta com Arquivo...Opções ou Ctrl+O, define os valores padrão do tamanho do tabuleiro, do modo de jogo e do nível do computador.</translation>
    </message>
    <message>
        <source>The settings file, DefaultSettings.dat, lies in the same directory as the program&apos;s executable, TalvoConcentration, when the game runs from the folder it was built in. An installed game keeps it in the user&apos;s data folder instead: ~/.local/share/talvo-concentration, or $XDG_DATA_HOME/talvo-concentration when XDG_DATA_HOME is set.</source>
        <translation>O arquivo de configurações, DefaultSettings.dat, fica no mesmo diretório que o executável do programa, TalvoConcentration, quando o jogo é executado a partir da pasta em que foi compilado. Já um jogo instalado o guarda na pasta de dados do usuário, ou seja, em ~/.local/share/talvo-concentration ou, se XDG_DATA_HOME estiver definida, em $XDG_DATA_HOME/talvo-concentration.</translation>
    </message>
    <message>
        <source>There are six grid sizes. Every square needs a partner, so the number of squares must be even; the grids with an odd number of rows leave out their centre square.</source>
        <translation>Há seis tamanhos de tabuleiro. Cada casa precisa de uma parceira, por isso o número de casas deve ser par; os tabuleiros com um número ímpar de linhas deixam de fora a casa central.</translation>
    </message>
    <message>
        <source>       3 X 3  -    8 squares</source>
        <translation>       3 X 3  -    8 casas</translation>
    </message>
    <message>
        <source>       4 X 4  -  16 squares</source>
        <translation>       4 X 4  -  16 casas</translation>
    </message>
    <message>
        <source>       5 X 5  -  24 squares</source>
        <translation>       5 X 5  -  24 casas</translation>
    </message>
    <message>
        <source>       6 X 6  -  36 squares</source>
        <translation>       6 X 6  -  36 casas</translation>
    </message>
    <message>
        <source>       7 X 7  -  48 squares</source>
        <translation>       7 X 7  -  48 casas</translation>
    </message>
    <message>
        <source>       8 X 8  -  64 squares</source>
        <translation>       8 X 8  -  64 casas</translation>
    </message>
    <message>
        <source>When a new game starts (F5), each player picks a name from the list of players or types a new one. Up to 15 different names are stored; when 15 exist and a new name is entered, the name used least recently is deleted to make room.</source>
        <translation>Ao iniciar uma nova partida (F5), cada jogador escolhe um nome na lista de jogadores ou digita um novo. São guardados até 15 nomes diferentes; quando já existem 15 e um nome novo é digitado, o nome usado há mais tempo é apagado para dar lugar a ele.</translation>
    </message>
    <message>
        <source>Three names are never deleted: &apos;Computer&apos;, &apos;Anonymous 1&apos; and &apos;Anonymous 2&apos;. The two anonymous records start again at zero every time the program starts, while the computer&apos;s scores carry over from one run to the next.</source>
        <translation>Três nomes nunca são apagados: “Computer”, “Anonymous 1” e “Anonymous 2”. Os registros dos dois jogadores anônimos voltam a zero sempre que o programa é iniciado, enquanto os do computador se mantêm de uma sessão para outra.</translation>
    </message>
    <message>
        <source>Names are put into title case (the first letter of each word a capital), so that names differing only in case are not taken for different players, and they are cut to 15 characters.</source>
        <translation>Os nomes são escritos com inicial maiúscula em cada palavra, para que nomes que só diferem em maiúsculas e minúsculas não sejam tomados por jogadores diferentes, e são cortados em 15 caracteres.</translation>
    </message>
    <message>
        <source>View...Statistics (F9) shows the statistics of all players. Clicking a column sorts the table by that column, and clicking the same column again reverses the order.</source>
        <translation>Exibir...Estatísticas (F9) mostra as estatísticas de todos os jogadores. Um clique numa coluna ordena a tabela por essa coluna, e outro clique na mesma coluna inverte a ordem.</translation>
    </message>
    <message>
        <source>Update loads the latest statistics. A new name enters the records file as soon as a game starts with it, so it can appear in the table before its first game ends.</source>
        <translation>Atualizar carrega as estatísticas mais recentes. Um nome novo entra no arquivo de registros assim que começa uma partida com ele, por isso pode aparecer na tabela antes do fim da sua primeira partida.</translation>
    </message>
    <message>
        <source>Reset deletes the records of all players except &apos;Computer&apos;, &apos;Anonymous 1&apos; and &apos;Anonymous 2&apos;, and sets their W | L | T totals to 0.</source>
        <translation>Redefinir zera os totais V | D | E de “Computer”, “Anonymous 1” e “Anonymous 2” e apaga os registros de todos os outros jogadores.</translation>
    </message>
    <message>
        <source>Statistics for a set of players need a rewritable disk. From a CD or another write-protected disk only the two current players are counted, and changing either name sets both players&apos; W | L | T scores to 0.</source>
        <translation>As estatísticas de um grupo de jogadores precisam de um disco regravável. A partir de um CD ou de outro disco protegido contra gravação, só os dois jogadores atuais são contados, e mudar qualquer um dos nomes põe os resultados V | D | E dos dois jogadores em 0.</translation>
    </message>
    <message>
        <source>The records file, PlayerRecords.dat, lies in the same directory as the settings file: beside the program&apos;s executable when the game runs from the folder it was built in, and in the user&apos;s data folder for an installed game, ~/.local/share/talvo-concentration, or $XDG_DATA_HOME/talvo-concentration when XDG_DATA_HOME is set.</source>
        <translation>O arquivo de registros, PlayerRecords.dat, fica no mesmo diretório que o arquivo de configurações: ao lado do executável do programa quando o jogo é executado a partir da pasta em que foi compilado e, num jogo instalado, na pasta de dados do usuário, ou seja, em ~/.local/share/talvo-concentration ou, se XDG_DATA_HOME estiver definida, em $XDG_DATA_HOME/talvo-concentration.</translation>
    </message>
    <message>
        <source>Player 1 can play against the computer, which plays at one of five skill levels:</source>
        <translation>O jogador 1 pode jogar contra o computador, que tem cinco níveis:</translation>
    </message>
    <message>
        <source>On its turn the computer first looks among its memorized values for a pair. Failing that, it picks a random square from the squares still in play whose values it does not know, and looks in its memory for that square&apos;s partner; failing that too, it picks a second unknown square.</source>
        <translation>Na sua vez, o computador procura primeiro um par entre os valores que memorizou. Se não encontrar, escolhe ao acaso uma das casas ainda em jogo cujo valor não conhece e procura na memória a outra casa desse par; se também não encontrar, escolhe uma segunda casa desconhecida.</translation>
    </message>
    <message>
        <source>Squares the computer chooses at random show the default grey text; squares chosen from memory show red text.</source>
        <translation>As casas que o computador escolhe ao acaso mostram o texto cinza padrão; as escolhidas de memória mostram texto vermelho.</translation>
    </message>
    <message>
        <source>At Easy, Medium and Difficult the computer remembers only 10 %, 25 % and 50 % of the squares it sees. The share is fixed for each level, but which squares are remembered is left to chance and differs from game to game.</source>
        <translation>Nos níveis Fácil, Médio e Difícil, o computador memoriza só 10%, 25% e 50% das casas que vê. A proporção é fixa para cada nível, mas o acaso decide quais casas são memorizadas, e isso muda de uma partida para outra.</translation>
    </message>
    <message>
        <source>Unknown squares are chosen at random, in a pattern that differs from game to game, so that the computer plays more like a person.</source>
        <translation>As casas desconhecidas são escolhidas ao acaso, num padrão que muda de uma partida para outra, para que o computador jogue mais como uma pessoa.</translation>
    </message>
    <message>
        <source>View...Cheat Mode (F12) reveals every value. A pair matched while cheat mode is on has its values hidden and its background greyed, but switching cheat mode off and on again shows the values of the matched squares as well.</source>
        <translation>Exibir...Modo trapaça (F12) revela todos os valores. Um par formado com o modo trapaça ligado fica com os valores escondidos e o fundo cinza, mas desligar e ligar de novo o modo trapaça mostra também os valores das casas que já formaram par.</translation>
    </message>
    <message>
        <source>Against the computer, a square still in play whose value the computer has memorized shows red text; the other squares in play show grey text.</source>
        <translation>Contra o computador, uma casa ainda em jogo cujo valor o computador memorizou mostra texto vermelho; as outras casas em jogo mostram texto cinza.</translation>
    </message>
    <message>
        <source>Cheat mode is most fun against the computer at Easy, Medium or Difficult: you can watch which squares it memorizes (red) and which it forgets, and whether it picks from memory or at random.</source>
        <translation>O modo trapaça é mais divertido contra o computador nos níveis Fácil, Médio ou Difícil: você pode ver quais casas ele memoriza (em vermelho) e quais esquece, e se ele escolhe de memória ou ao acaso.</translation>
    </message>
    <message>
        <source>Cheat mode is also a way to look over the board after a win or a tie: declining the new game on the pop-up that announces a winner, a tie or an empty grid keeps the board, and cheat mode then shows every value.</source>
        <translation>O modo trapaça também serve para examinar o tabuleiro depois de uma vitória ou de um empate: quem recusa a nova partida na janela que anuncia um vencedor, um empate ou um tabuleiro vazio mantém o tabuleiro, e o modo trapaça mostra então todos os valores.</translation>
    </message>
    <message>
        <source>Whether the computer memorizes a square is decided when the square is chosen, but its text turns red only when the computer&apos;s turn ends, as the player clicks &apos;OK&apos; on the &apos;Match = No&apos; pop-up. In cheat mode this shows whether the computer took its pair from memory or at random.</source>
        <translation>O computador decide se memoriza uma casa no momento em que ela é escolhida, mas o texto dela só fica vermelho no fim da vez do computador, quando o jogador clica em “OK” na janela “Par = Não”. No modo trapaça, isso mostra se o computador escolheu o par de memória ou ao acaso.</translation>
    </message>
    <message>
        <source>Squares out of play are disabled: their values are hidden and their background is grey. Cheat mode shows their values again, but a disabled square always draws its text grey, so memorized squares among them cannot be told apart; only squares still in play show red.</source>
        <translation>As casas fora de jogo ficam desativadas: os valores delas ficam escondidos e o fundo fica cinza. O modo trapaça volta a mostrar os valores, mas uma casa desativada sempre mostra o texto em cinza, por isso não é possível distinguir as memorizadas entre elas; só as casas ainda em jogo aparecem em vermelho.</translation>
    </message>
    <message>
        <source>These notes speak of the 8 X 8 grid, but everything in them holds for every grid size. &apos;Square&apos; and &apos;card&apos; mean the same thing here.</source>
        <translation>Estas notas falam do tabuleiro 8 X 8, mas tudo o que dizem vale para qualquer tamanho de tabuleiro. Aqui, “casa” e “carta” significam a mesma coisa.</translation>
    </message>
    <message>
        <source>1) Assigning Random Numbers to the 8 X 8 Grid of Squares</source>
        <translation>1) Atribuição de números aleatórios às casas do tabuleiro 8 X 8</translation>
    </message>
    <message>
        <source>Two arrays and one variable deal the deck:</source>
        <translation>Dois arrays e uma variável distribuem o baralho:</translation>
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
        <translation>intCardDeck tem 64 elementos, com os números de 1 a 32 e depois de 1 a 32 outra vez.</translation>
    </message>
    <message>
        <source>First card: intRemainingDeckSize is set to 64. A random number from 1 to 64 picks an element of intCardDeck, whose value goes to element 64 of mintDealtCards; the picked element is then overwritten with element 64, and intRemainingDeckSize drops to 63.</source>
        <translation>Primeira carta: intRemainingDeckSize recebe 64. Um número aleatório de 1 a 64 escolhe um elemento de intCardDeck, cujo valor vai para o elemento 64 de mintDealtCards; o elemento escolhido é então sobrescrito com o elemento 64, e intRemainingDeckSize cai para 63.</translation>
    </message>
    <message>
        <source>Second card: a random number from 1 to 63 picks one of the first 63 elements. Its value goes to element 63 of mintDealtCards, the picked element takes the value of element 63, and the deck size drops to 62.</source>
        <translation>Segunda carta: um número aleatório de 1 a 63 escolhe um dos primeiros 63 elementos. O valor dele vai para o elemento 63 de mintDealtCards, o elemento escolhido recebe o valor do elemento 63, e o tamanho do baralho cai para 62.</translation>
    </message>
    <message>
        <source>And so on for every card: each picked element is replaced by the last element of the shrinking deck, until the last card has been dealt.</source>
        <translation>E assim por diante para cada carta: cada elemento escolhido é substituído pelo último elemento do baralho, que vai diminuindo, até que a última carta seja distribuída.</translation>
    </message>
    <message>
        <source>2) Playing Against the Computer</source>
        <translation>2) Jogar contra o computador</translation>
    </message>
    <message>
        <source>In computer mode two arrays and one variable keep track of the cards in play:</source>
        <translation>No modo computador, dois arrays e uma variável acompanham as cartas em jogo:</translation>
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
        <translation>Cada elemento de mintComputerMemorizedCards está num de três estados:</translation>
    </message>
    <message>
        <source>       -1             Card is out of play</source>
        <translation>       -1             A carta está fora de jogo</translation>
    </message>
    <message>
        <source>        0             Card&apos;s value has not been memorized by the computer</source>
        <translation>        0             O computador não memorizou o valor da carta</translation>
    </message>
    <message>
        <source>        1, ... , 32 Card&apos;s value has been memorized by the computer and remains in play</source>
        <translation>        1, ... , 32 O computador memorizou o valor da carta, que continua em jogo</translation>
    </message>
    <message>
        <source>Whenever either player selects a card, a random number from 0 up to (but not including) 1 is compared with the rate of the skill level. If it is smaller, the card&apos;s value is stored in the card&apos;s element; otherwise the element stays 0. A card that is matched and taken out of play gets -1.</source>
        <translation>Sempre que um dos jogadores escolhe uma carta, um número aleatório de 0 até 1 (sem incluir o 1) é comparado com a taxa do nível. Se for menor, o valor da carta é guardado no elemento dela; senão, o elemento continua 0. Uma carta que forma par e sai do jogo recebe -1.</translation>
    </message>
    <message>
        <source>On its turn the computer first searches mintComputerMemorizedCards for a pair and takes it if there is one; otherwise it picks at random from the unknown cards listed in mintUnknownCardsLocation.</source>
        <translation>Na sua vez, o computador procura primeiro um par em mintComputerMemorizedCards e o escolhe, se houver; senão, escolhe ao acaso entre as cartas desconhecidas listadas em mintUnknownCardsLocation.</translation>
    </message>
    <message>
        <source>mintUnknownCardsLocation is a lookup table of the cards in play whose values the computer has not memorized. Every new game sets it to:</source>
        <translation>mintUnknownCardsLocation é uma tabela de consulta das cartas em jogo cujo valor o computador não memorizou. Cada nova partida a inicializa assim:</translation>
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
        <translation>e mintUnknownCardsCount é inicializado com 64.</translation>
    </message>
    <message>
        <source>Worked example: when card 7 is the first card to be memorized or taken out of play, element 7 is made to point to the card that the last element points to, and the count drops from 64 to 63, so the next random pick draws from 1 to 63.</source>
        <translation>Exemplo: quando a carta 7 é a primeira a ser memorizada ou retirada do jogo, o elemento 7 passa a apontar para a carta para a qual aponta o último elemento, e a contagem cai de 64 para 63, de modo que o próximo sorteio é feito de 1 a 63.</translation>
    </message>
    <message>
        <source>A second card, say 24, is handled the same way with element 63, which leaves 62 unknown cards.</source>
        <translation>Uma segunda carta, digamos a 24, é tratada da mesma forma com o elemento 63, e restam 62 cartas desconhecidas.</translation>
    </message>
    <message>
        <source>Once elements no longer point to their own cards, removing card i first searches elements 1 to the count for the one that points to card i, and only then moves the last counted element into it.</source>
        <translation>Quando os elementos já não apontam para as próprias cartas, retirar a carta i procura primeiro, entre os elementos de 1 até a contagem, aquele que aponta para a carta i, e só então move para ele o último elemento contado.</translation>
    </message>
    <message>
        <source>A random unknown card is therefore always the element at a random position from 1 to the count.</source>
        <translation>Assim, uma carta desconhecida aleatória é sempre o elemento numa posição aleatória de 1 até a contagem.</translation>
    </message>
    <message>
        <source>3) Player Data Array Access</source>
        <translation>3) Acesso aos arrays de dados dos jogadores</translation>
    </message>
    <message>
        <source>The data of the two players sit in variable and control arrays that are reached through the Boolean gblnPlayer1: True (-1) for player 1 and False (0) for player 2.</source>
        <translation>Os dados dos dois jogadores ficam em arrays de variáveis e de controles acessados pelo booleano gblnPlayer1: True (-1) para o jogador 1 e False (0) para o jogador 2.</translation>
    </message>
    <message>
        <source>Control arrays cannot have negative indices, so the index used is the negated flag: lblWinPlayer(-gblnPlayer1) is element 1 for player 1 and element 0 for player 2, and every two-element player array is reached the same way.</source>
        <translation>Arrays de controles não podem ter índices negativos, por isso o índice usado é o sinalizador com o sinal trocado: para o jogador 1, lblWinPlayer(-gblnPlayer1) é o elemento 1, e para o jogador 2, o elemento 0; todo array de jogadores de dois elementos é acessado da mesma forma.</translation>
    </message>
    <message>
        <source>The procedure SwitchPlayer changes players by toggling gblnPlayer1.</source>
        <translation>O procedimento SwitchPlayer inverte gblnPlayer1 para trocar de jogador.</translation>
    </message>
    <message>
        <source>An enumerated type could have served instead of the Boolean.</source>
        <translation>Um tipo enumerado poderia ter sido usado no lugar do booleano.</translation>
    </message>
    <message>
        <source>4) Control Arrays</source>
        <translation>4) Arrays de controles</translation>
    </message>
    <message>
        <source>       lblCard()</source>
        <translation>       lblCard()</translation>
    </message>
    <message>
        <source>       A 64 element label array laid out as an 8 X 8 grid; the caption of lblCard(i) is the value of mintDealtCards(i), and a click on any square passes its index to one click handler.</source>
        <translation>       Um array de 64 rótulos disposto como tabuleiro 8 X 8; o texto de lblCard(i) é o valor de mintDealtCards(i), e um clique em qualquer casa passa o índice dela a um único manipulador de cliques.</translation>
    </message>
    <message>
        <source>       lblNamePlayer()</source>
        <translation>       lblNamePlayer()</translation>
    </message>
    <message>
        <source>       A 2 element label array which displays the names of the two players.</source>
        <translation>       Um array de 2 rótulos que mostra os nomes dos dois jogadores.</translation>
    </message>
    <message>
        <source>       lblMatchesPlayer()</source>
        <translation>       lblMatchesPlayer()</translation>
    </message>
    <message>
        <source>       A 2 element label array which displays how many matches (points) the players have accumulated.</source>
        <translation>       Um array de 2 rótulos que mostra os pares (pontos) de cada jogador.</translation>
    </message>
    <message>
        <source>       lblMovesPlayer()</source>
        <translation>       lblMovesPlayer()</translation>
    </message>
    <message>
        <source>       A 2 element label array which displays how many moves each player has made.</source>
        <translation>       Um array de 2 rótulos que mostra os lances de cada jogador.</translation>
    </message>
    <message>
        <source>       lblWinPlayer()</source>
        <translation>       lblWinPlayer()</translation>
    </message>
    <message>
        <source>       A 2 element label array which displays how many wins each player has acquired.</source>
        <translation>       Um array de 2 rótulos que mostra as vitórias de cada jogador.</translation>
    </message>
    <message>
        <source>       lblLossPlayer()</source>
        <translation>       lblLossPlayer()</translation>
    </message>
    <message>
        <source>       A 2 element label array which displays how many losses each player has acquired.</source>
        <translation>       Um array de 2 rótulos que mostra as derrotas de cada jogador.</translation>
    </message>
    <message>
        <source>       lblTiePlayer()</source>
        <translation>       lblTiePlayer()</translation>
    </message>
    <message>
        <source>       A 2 element label array which displays how many ties each player has acquired.</source>
        <translation>       Um array de 2 rótulos que mostra os empates de cada jogador.</translation>
    </message>
    <message>
        <source>       lblPlayerTurn()</source>
        <translation>       lblPlayerTurn()</translation>
    </message>
    <message>
        <source>       A 2 element label array which displays who&apos;s turn it is.</source>
        <translation>       Um array de 2 rótulos que mostra de quem é a vez.</translation>
    </message>
    <message>
        <source>       optCardsPerRow()</source>
        <translation>       optCardsPerRow()</translation>
    </message>
    <message>
        <source>       A group of option buttons for selecting the grid size.</source>
        <translation>       Um grupo de botões de opção para o tamanho do tabuleiro.</translation>
    </message>
    <message>
        <source>       optComputerSkillLevel()</source>
        <translation>       optComputerSkillLevel()</translation>
    </message>
    <message>
        <source>       A group of option buttons for selecting the computer&apos;s skill level.</source>
        <translation>       Um grupo de botões de opção para o nível do computador.</translation>
    </message>
    <message>
        <source>       cboPlayer()</source>
        <translation>       cboPlayer()</translation>
    </message>
    <message>
        <source>       A pair of dropdown combo boxes for selecting two human player names.</source>
        <translation>       Duas caixas de combinação suspensas para escolher os nomes de dois jogadores humanos.</translation>
    </message>
    <message>
        <source>Rules of Concentration</source>
        <translation>Regras do jogo</translation>
    </message>
    <message>
        <source>RULES OF CONCENTRATION</source>
        <translation>REGRAS DO JOGO</translation>
    </message>
    <message>
        <source>Playing Concentration</source>
        <translation>Como jogar</translation>
    </message>
    <message>
        <source>PLAYING CONCENTRATION</source>
        <translation>COMO JOGAR</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Recursos</translation>
    </message>
    <message>
        <source>FEATURES</source>
        <translation>RECURSOS</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <translation>OPÇÕES</translation>
    </message>
    <message>
        <source>Grid Size</source>
        <translation>Tamanho do tabuleiro</translation>
    </message>
    <message>
        <source>GRID SIZE</source>
        <translation>TAMANHO DO TABULEIRO</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>STATISTICS</source>
        <translation>ESTATÍSTICAS</translation>
    </message>
    <message>
        <source>Computer Mode</source>
        <translation>Modo computador</translation>
    </message>
    <message>
        <source>COMPUTER MODE</source>
        <translation>MODO COMPUTADOR</translation>
    </message>
    <message>
        <source>Cheat Mode</source>
        <translation>Modo trapaça</translation>
    </message>
    <message>
        <source>CHEAT MODE</source>
        <translation>MODO TRAPAÇA</translation>
    </message>
    <message>
        <source>Mode Interactions</source>
        <translation>Modos combinados</translation>
    </message>
    <message>
        <source>INTERACTION OF CHEAT MODE AND COMPUTER PLAY MODE</source>
        <translation>MODOS COMBINADOS: TRAPAÇA E COMPUTADOR</translation>
    </message>
    <message>
        <source>Programming Notes</source>
        <translation>Programação</translation>
    </message>
    <message>
        <source>PROGRAMMING</source>
        <translation>PROGRAMAÇÃO</translation>
    </message>
    <message>
        <source>CONCENTRATION  HELP  FILE</source>
        <translation>AJUDA  DO  CONCENTRATION</translation>
    </message>
    <message>
        <source>Please select a subject by clicking on a topic in the left column.</source>
        <translation>Escolha um assunto: clique num tópico da coluna à esquerda.</translation>
    </message>
</context>
<context>
    <name>MenuItemAccessible</name>
    <message>
        <source>not checked</source>
        <translation>não marcado</translation>
    </message>
</context>
<context>
    <name>NameCheck</name>
    <message>
        <source>Please select or enter a new name.</source>
        <translation>Escolha um nome ou digite um novo.</translation>
    </message>
    <message>
        <source>Missing Name</source>
        <translation>Nome não informado</translation>
    </message>
    <message>
        <source>Human player can not use &apos;Computer&apos; name.</source>
        <translation>Um jogador humano não pode usar o nome “Computer”.</translation>
    </message>
    <message>
        <source>Illegal Name</source>
        <translation>Nome inválido</translation>
    </message>
    <message>
        <source>Player %1 can&apos;t be &apos;Anonymous %2&apos;.</source>
        <translation>O jogador %1 não pode se chamar “Anonymous %2”.</translation>
    </message>
    <message>
        <source>Players can&apos;t have the same name.</source>
        <translation>Os jogadores não podem ter o mesmo nome.</translation>
    </message>
    <message>
        <source>Duplicate Names</source>
        <translation>Nomes repetidos</translation>
    </message>
</context>
<context>
    <name>ResultPopup</name>
    <message>
        <source>Congratulations, %1, you have a match!</source>
        <translation>Parabéns, %1, você encontrou um par!</translation>
    </message>
    <message>
        <source>Sorry, %1, no match.</source>
        <translation>Que pena, %1, não é um par.</translation>
    </message>
    <message numerus="yes">
        <source>%1, you win with %2 matches!</source>
        <translation>
            <numerusform>%1, você venceu com %2 par!</numerusform>
            <numerusform>%1, você venceu com %2 pares!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It&apos;s a tie, with %1 matches each.</source>
        <translation>
            <numerusform>Empate: %1 par para cada um.</numerusform>
            <numerusform>Empate: %1 pares para cada um.</numerusform>
        </translation>
    </message>
    <message>
        <source>There are no more squares left to select.</source>
        <translation>Não há mais casas para escolher.</translation>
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
        <translation>8 casas</translation>
    </message>
    <message>
        <source>&amp;4 X 4</source>
        <translation>&amp;4 X 4</translation>
    </message>
    <message>
        <source>16 squares</source>
        <translation>16 casas</translation>
    </message>
    <message>
        <source>&amp;5 X 5</source>
        <translation>&amp;5 X 5</translation>
    </message>
    <message>
        <source>24 squares</source>
        <translation>24 casas</translation>
    </message>
    <message>
        <source>&amp;6 X 6</source>
        <translation>&amp;6 X 6</translation>
    </message>
    <message>
        <source>36 squares</source>
        <translation>36 casas</translation>
    </message>
    <message>
        <source>&amp;7 X 7</source>
        <translation>&amp;7 X 7</translation>
    </message>
    <message>
        <source>48 squares</source>
        <translation>48 casas</translation>
    </message>
    <message>
        <source>&amp;8 X 8</source>
        <translation>&amp;8 X 8</translation>
    </message>
    <message>
        <source>64 squares</source>
        <translation>64 casas</translation>
    </message>
    <message>
        <source>&amp;Amnestic</source>
        <translation>&amp;Amnésico</translation>
    </message>
    <message>
        <source>Computer remembers 0% of viewed squares.</source>
        <translation>O computador memoriza 0% das casas vistas.</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Fácil</translation>
    </message>
    <message>
        <source>Computer remembers 10% of viewed squares.</source>
        <translation>O computador memoriza 10% das casas vistas.</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Médio</translation>
    </message>
    <message>
        <source>Computer remembers 25% of viewed squares.</source>
        <translation>O computador memoriza 25% das casas vistas.</translation>
    </message>
    <message>
        <source>&amp;Difficult</source>
        <translation>&amp;Difícil</translation>
    </message>
    <message>
        <source>Computer remembers 50% of viewed squares.</source>
        <translation>O computador memoriza 50% das casas vistas.</translation>
    </message>
    <message>
        <source>&amp;Savant</source>
        <translation>&amp;Sábio</translation>
    </message>
    <message>
        <source>Computer remembers 100% of viewed squares.</source>
        <translation>O computador memoriza 100% das casas vistas.</translation>
    </message>
    <message>
        <source>Human vs. &amp;Computer</source>
        <translation>Contra o &amp;computador</translation>
    </message>
    <message>
        <source>Computer will first seach for a matched pair among memorized square(s), then select fresh square(s) at random if necessary.</source>
        <translation>O computador procura primeiro um par entre as casas memorizadas e, se necessário, escolhe casas novas ao acaso.</translation>
    </message>
    <message>
        <source>Human vs. &amp;Human</source>
        <translation>Contra outra &amp;pessoa</translation>
    </message>
    <message>
        <source>Two people take turns selecting pairs of squares.</source>
        <translation>Duas pessoas se alternam na escolha de pares de casas.</translation>
    </message>
    <message>
        <source>Computer Skill Level</source>
        <translation>Nível do computador</translation>
    </message>
    <message>
        <source>Grid Size</source>
        <translation>Tamanho do tabuleiro</translation>
    </message>
</context>
<context>
    <name>SkillLevel</name>
    <message>
        <source>(Amnestic)</source>
        <translation>(Amnésico)</translation>
    </message>
    <message>
        <source>Computer remembers 0% of viewed cards.</source>
        <translation>O computador memoriza 0% das casas vistas.</translation>
    </message>
    <message>
        <source>(Easy)</source>
        <translation>(Fácil)</translation>
    </message>
    <message>
        <source>Computer remembers 10% of viewed cards.</source>
        <translation>O computador memoriza 10% das casas vistas.</translation>
    </message>
    <message>
        <source>(Medium)</source>
        <translation>(Médio)</translation>
    </message>
    <message>
        <source>Computer remembers 25% of viewed cards.</source>
        <translation>O computador memoriza 25% das casas vistas.</translation>
    </message>
    <message>
        <source>(Difficult)</source>
        <translation>(Difícil)</translation>
    </message>
    <message>
        <source>Computer remembers 50% of viewed cards.</source>
        <translation>O computador memoriza 50% das casas vistas.</translation>
    </message>
    <message>
        <source>(Savant)</source>
        <translation>(Sábio)</translation>
    </message>
    <message>
        <source>Computer remembers 100% of viewed cards.</source>
        <translation>O computador memoriza 100% das casas vistas.</translation>
    </message>
</context>
<context>
    <name>StartApplication</name>
    <message>
        <source>Talvo Concentration needs a graphical session (an X11 or Wayland display): DISPLAY and WAYLAND_DISPLAY are not set.</source>
        <translation>O Talvo Concentration precisa de uma sessão gráfica (X11 ou Wayland): DISPLAY e WAYLAND_DISPLAY não estão definidas.</translation>
    </message>
    <message>
        <source>Talvo Concentration needs a graphical session (an X11 or Wayland display): the window system could not be reached.</source>
        <translation>O Talvo Concentration precisa de uma sessão gráfica (X11 ou Wayland): não foi possível acessar o sistema de janelas.</translation>
    </message>
    <message>
        <source>Talvo Concentration needs a graphical session (an X11 or Wayland display): this Wayland session offers no X server (XWayland), and Qt&apos;s Wayland plug-in (Debian package qt6-wayland) is not installed.</source>
        <translation>O Talvo Concentration precisa de uma sessão gráfica (X11 ou Wayland): esta sessão Wayland não oferece servidor X (XWayland), e o plug-in Wayland do Qt (pacote Debian qt6-wayland) não está instalado.</translation>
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
        <translation>Vit.</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Der.</translation>
    </message>
    <message>
        <source>Tie</source>
        <translation>Emp.</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Last Game Date</source>
        <translation>Última partida</translation>
    </message>
    <message>
        <source>%1: wins %2, losses %3, ties %4, average %5.</source>
        <translation>%1: vitórias %2, derrotas %3, empates %4, média %5.</translation>
    </message>
    <message>
        <source>%1: wins %2, losses %3, ties %4, average %5, last game %6.</source>
        <translation>%1: vitórias %2, derrotas %3, empates %4, média %5, última partida %6.</translation>
    </message>
</context>
<context>
    <name>talvo::NameComboBox</name>
    <message>
        <source>A player&apos;s name cannot hold this character.</source>
        <translation>O nome de um jogador não pode conter este caractere.</translation>
    </message>
</context>
<context>
    <name>talvo::ResultPopupDialog</name>
    <message>
        <source>Purple, because the primary colors Red and Blue combine to make Magenta.</source>
        <translation>Roxo, porque as cores primárias vermelho e azul juntas formam magenta.</translation>
    </message>
    <message>
        <source> Match = Yes</source>
        <translation> Par = Sim</translation>
    </message>
    <message>
        <source> Match = No</source>
        <translation> Par = Não</translation>
    </message>
    <message>
        <source> Winner!</source>
        <translation> Vitória!</translation>
    </message>
    <message>
        <source> It&apos;s a tie.</source>
        <translation> Empate.</translation>
    </message>
    <message>
        <source> No more squares.</source>
        <translation> Não há mais casas.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Keep Playing</source>
        <translation>&amp;Continuar</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nova partida</translation>
    </message>
</context>
<context>
    <name>talvo::frmAbout</name>
    <message>
        <source> About Talvo Concentration</source>
        <translation> Sobre o Talvo Concentration</translation>
    </message>
    <message>
        <source>Talvo Concentration</source>
        <translation>Talvo Concentration</translation>
    </message>
    <message>
        <source>Free to play, with no warranty.</source>
        <translation>Jogo gratuito, sem nenhuma garantia.</translation>
    </message>
    <message>
        <source>Thinker logo drawn for Talvo.</source>
        <translation>Logo do pensador feito para o Talvo.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versão: %1</translation>
    </message>
    <message>
        <source>Released: %1</source>
        <translation>Lançamento: %1</translation>
    </message>
    <message>
        <source>Written by the Talvo Concentration team</source>
        <translation>Criado pela equipe do Talvo Concentration</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>How the About box writes the release day, in the date format of Qt&apos;s QLocale::toString (d day, MMMM month name, yyyy year); the month&apos;s name comes from the language.</extracomment>
        <translation>d &apos;de&apos; MMMM &apos;de&apos; yyyy</translation>
    </message>
    <message>
        <source>No web browser could be started to open the web site:

%1</source>
        <translation>Não foi possível abrir um navegador para acessar o site:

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
        <translation>Jog. 1</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Pares</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Lances</translation>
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
        <translation>Vitórias, derrotas e empates dos dois jogadores atuais.</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Jog. 2</translation>
    </message>
    <message>
        <source>Player&apos;s Turn</source>
        <translation>Vez de</translation>
    </message>
    <message>
        <source>Matches of %1</source>
        <translation>Pares de %1</translation>
    </message>
    <message>
        <source>Moves of %1</source>
        <translation>Lances de %1</translation>
    </message>
    <message>
        <source>Wins of %1</source>
        <translation>Vitórias de %1</translation>
    </message>
    <message>
        <source>Losses of %1</source>
        <translation>Derrotas de %1</translation>
    </message>
    <message>
        <source>Ties of %1</source>
        <translation>Empates de %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;New Game...</source>
        <translation>&amp;Nova partida...</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opções...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Exibir</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Estatísticas...</translation>
    </message>
    <message>
        <source>Cheat &amp;Mode</source>
        <translation>&amp;Modo trapaça</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>&amp;Conteúdo...</translation>
    </message>
    <message>
        <source>&amp;About Concentration...</source>
        <translation>&amp;Sobre o Concentration...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tudo</translation>
    </message>
    <message>
        <source>Help &amp;Contents...</source>
        <translation>&amp;Conteúdo da ajuda...</translation>
    </message>
    <message>
        <source>The player records can no longer be saved.

Records, statistics and the Options dialog are switched off until Concentration is started again.</source>
        <translation>Os registros dos jogadores não podem mais ser salvos.

Registros, estatísticas e a janela Opções ficam desativados até que o Concentration seja iniciado novamente.</translation>
    </message>
    <message>
        <source>Player Records</source>
        <translation>Registros dos jogadores</translation>
    </message>
    <message>
        <source>Do you really want to print?          </source>
        <translation>Deseja mesmo imprimir?          </translation>
    </message>
    <message>
        <source>Print ?</source>
        <translation>Imprimir?</translation>
    </message>
    <message>
        <source> Do you really want to quit Concentration?     </source>
        <translation> Deseja mesmo sair do Concentration?     </translation>
    </message>
    <message>
        <source>Quit Concentration?</source>
        <translation>Sair do Concentration?</translation>
    </message>
</context>
<context>
    <name>talvo::frmHelp</name>
    <message>
        <source> Help - Talvo Concentration</source>
        <translation> Ajuda - Talvo Concentration</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
</context>
<context>
    <name>talvo::frmNewGame</name>
    <message>
        <source> New Game</source>
        <translation> Nova partida</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nova partida</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Jogador 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Jogador 2</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>Ca&amp;ncelar</translation>
    </message>
</context>
<context>
    <name>talvo::frmOptions</name>
    <message>
        <source> Options</source>
        <translation> Opções</translation>
    </message>
    <message>
        <source>Default Start Up Settings</source>
        <translation>Configurações iniciais</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>Ca&amp;ncelar</translation>
    </message>
</context>
<context>
    <name>talvo::frmStatistics</name>
    <message>
        <source> Statistics</source>
        <translation> Estatísticas</translation>
    </message>
    <message>
        <source>Sorry, there are no player statistics available.

Player records are kept only if Concentration is run from a rewritable disk such as a hard drive or floppy disk.

This game session was probably started from a CDROM or some other write protected disk , which does not permit the storing of a player record file.</source>
        <translation>Desculpe, não há estatísticas disponíveis.

Os registros dos jogadores só são guardados se o Concentration for executado a partir de um disco regravável, como um disco rígido ou um disquete.

Esta sessão de jogo provavelmente foi iniciada a partir de um CD-ROM ou de outro disco protegido contra gravação, que não permite salvar o arquivo de registros dos jogadores.</translation>
    </message>
    <message>
        <source>Click &apos;Update&apos; or F12 to view the latest records.
Click in each column to sort the records.

Click &apos;Reset&apos; to reset the three default player&apos;s
Win | Loss | Tie scores to 0 | 0 | 0 , and delete all the custom name records. See Help (F1).</source>
        <translation>“Atualizar” ou F12 mostra os últimos registros.
Clique numa coluna para ordenar os registros.

“Redefinir” zera o V | D | E dos três nomes fixos
e apaga os demais registros. Veja a Ajuda (F1).</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Vitórias</translation>
    </message>
    <message>
        <source>Losses</source>
        <translation>Derrotas</translation>
    </message>
    <message>
        <source>Ties</source>
        <translation>Empates</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Last game date</source>
        <translation>Data da última partida</translation>
    </message>
    <message>
        <source>Sorts the records by this column.</source>
        <translation>Ordena os registros por esta coluna.</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Atualizar</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Redefinir</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Sorted by %1.</source>
        <translation>Ordenado por %1.</translation>
    </message>
    <message>
        <source>WARNING:

This will reset the computer&apos;s record and delete the records for all other players.

Do you really want to delete all the player records?
</source>
        <translation>ATENÇÃO:

Isto vai zerar o registro do computador e apagar os registros de todos os outros jogadores.

Deseja mesmo apagar todos os registros dos jogadores?
</translation>
    </message>
    <message>
        <source>Delete All Records</source>
        <translation>Apagar todos os registros</translation>
    </message>
</context>
</TS>
