<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>BoardLook</name>
    <message>
        <source>Please select File...New Game (F5)</source>
        <translation>Выбери Файл...Новая игра (F5)</translation>
    </message>
    <message>
        <source>(Skill Level)</source>
        <translation>(Уровень)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
</context>
<context>
    <name>BoardSpeech</name>
    <message>
        <source>Row %1, column %2: %3</source>
        <translation>Строка %1, столбец %2: %3</translation>
    </message>
    <message>
        <source>Row %1, column %2, face down, cheat mode shows %3</source>
        <translation>Строка %1, столбец %2, клетка закрыта, чит-режим показывает %3</translation>
    </message>
    <message>
        <source>Row %1, column %2, face down</source>
        <translation>Строка %1, столбец %2, клетка закрыта</translation>
    </message>
    <message>
        <source>Row %1, column %2, taken, cheat mode shows %3</source>
        <translation>Строка %1, столбец %2, клетка убрана, чит-режим показывает %3</translation>
    </message>
    <message>
        <source>Row %1, column %2, taken</source>
        <translation>Строка %1, столбец %2, клетка убрана</translation>
    </message>
    <message>
        <source>Its number is red.</source>
        <translation>Число красное.</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3.</source>
        <translation>Строка %1, столбец %2: %3.</translation>
    </message>
    <message>
        <source>%1 turned up row %2, column %3: %4, and row %5, column %6: %7.</source>
        <translation>%1 открывает клетку в строке %2, столбце %3: %4, и клетку в строке %5, столбце %6: %7.</translation>
    </message>
    <message>
        <source>%1&apos;s turn.</source>
        <translation>Ходит %1.</translation>
    </message>
    <message>
        <source>Both squares are face down again.</source>
        <translation>Обе клетки снова закрыты.</translation>
    </message>
    <message>
        <source>Both squares are taken.</source>
        <translation>Обе клетки убраны.</translation>
    </message>
    <message>
        <source>New game on the %1 X %1 grid.</source>
        <translation>Новая игра на поле %1 X %1.</translation>
    </message>
    <message>
        <source>The arrow keys move over the squares, Space or Enter turns one up, and F8 says the scores.</source>
        <translation>Стрелками можно переходить по клеткам, Пробел или Enter открывает клетку, а F8 называет счёт.</translation>
    </message>
    <message>
        <source>No game is dealt yet: F5 starts a new game.</source>
        <translation>Игра ещё не начата: F5 начинает новую игру.</translation>
    </message>
    <message>
        <source>Cheat mode on: every square shows its number.</source>
        <translation>Чит-режим включён: каждая клетка показывает своё число.</translation>
    </message>
    <message>
        <source>Cheat mode off.</source>
        <translation>Чит-режим выключен.</translation>
    </message>
    <message>
        <source>%1: matches %2, moves %3, wins %4, losses %5, ties %6.</source>
        <translation>%1. Пары: %2, ходы: %3, победы: %4, поражения: %5, ничьи: %6.</translation>
    </message>
</context>
<context>
    <name>HelpTopics</name>
    <message>
        <source>       Amnestic:</source>
        <translation>       Склеротик:</translation>
    </message>
    <message>
        <source>       Computer remembers the value of none of the viewed squares</source>
        <translation>       Компьютер не запоминает ни одной из увиденных клеток</translation>
    </message>
    <message>
        <source>       Easy:</source>
        <translation>       Лёгкий:</translation>
    </message>
    <message>
        <source>       Computer remembers the value of 10% of the viewed squares</source>
        <translation>       Компьютер запоминает 10&#xa0;% увиденных клеток</translation>
    </message>
    <message>
        <source>       Medium:</source>
        <translation>       Средний:</translation>
    </message>
    <message>
        <source>       Computer remembers the value of 25% of the viewed squares</source>
        <translation>       Компьютер запоминает 25&#xa0;% увиденных клеток</translation>
    </message>
    <message>
        <source>       Difficult:</source>
        <translation>       Трудный:</translation>
    </message>
    <message>
        <source>       Computer remembers the value of 50% of the viewed squares</source>
        <translation>       Компьютер запоминает 50&#xa0;% увиденных клеток</translation>
    </message>
    <message>
        <source>       Savant:</source>
        <translation>       Гений:</translation>
    </message>
    <message>
        <source>       Computer remembers the value of all of the viewed squares</source>
        <translation>       Компьютер запоминает все увиденные клетки</translation>
    </message>
    <message>
        <source>Two players take turns choosing two squares, one at a time. A chosen square turns from cyan to yellow and shows its number. A player who remembers where the partner of the first square lies can choose it; otherwise the second square is a guess.</source>
        <translation>Два игрока по очереди выбирают по две клетки, одну за другой. Выбранная клетка из голубой становится жёлтой и показывает своё число. Если игрок помнит, где лежит пара к первой клетке, он может выбрать её; иначе вторую клетку приходится угадывать.</translation>
    </message>
    <message>
        <source>A matching pair scores one point and leaves play: both squares turn from yellow to grey and can no longer be chosen. A pair that does not match turns back to question marks on cyan, and either player may choose those squares again.</source>
        <translation>Совпавшая пара приносит одно очко и выходит из игры: обе клетки из жёлтых становятся серыми, и выбрать их больше нельзя. Несовпавшие клетки снова показывают вопросительные знаки на голубом фоне, и любой игрок может выбрать их ещё раз.</translation>
    </message>
    <message>
        <source>On the 8 X 8 grid there are 64 squares and 32 matches. The first player to collect 17 matches wins; when each player has 16, no squares are left and the game is a draw (a tie).</source>
        <translation>На поле 8 X 8 — 64 клетки и 32 пары. Побеждает тот, кто первым соберёт 17 пар; если у каждого игрока по 16 пар, клеток больше не остаётся и игра заканчивается вничью.</translation>
    </message>
    <message>
        <source>A new game can be started at any time with File...New Game... or F5, or with New Game... on the pop-up menu that a right click anywhere on the game opens. The New Game window offers two modes, &apos;Human vs. Human&apos; and &apos;Human vs. Computer&apos;.</source>
        <translation>Новую игру можно начать в любой момент: Файл...Новая игра... или F5, а также Новая игра... в контекстном меню, которое открывается щелчком правой кнопкой мыши в любом месте игры. Окно «Новая игра» предлагает два режима: «Против человека» и «Против компьютера».</translation>
    </message>
    <message>
        <source>If playing against the computer, select the desired skill level:</source>
        <translation>Для игры с компьютером выбери нужный уровень:</translation>
    </message>
    <message>
        <source>Type the players&apos; names and click OK. Cancel, or the window&apos;s close box, leaves the New Game window without starting a game.</source>
        <translation>Введи имена игроков и нажми «OK». Если нажать «Отмена» или закрыть окно «Новая игра», игра не начнётся.</translation>
    </message>
    <message>
        <source>When a name is changed while the game runs from a disk that cannot hold the records file, the win, loss and tie totals of both players start again from zero with the new game. Otherwise the stored records of names already known are fetched and shown on the board.</source>
        <translation>Если игра запущена с диска, на который нельзя записать файл результатов, то при смене имени победы, поражения и ничьи обоих игроков с новой игрой начинаются заново с нуля. Иначе сохранённые результаты уже известных имён загружаются и показываются на поле.</translation>
    </message>
    <message>
        <source>To play, click two squares; the same square cannot be chosen twice in one turn. A pop-up then tells whether the two squares match, and the move count goes up by one (and the match count too, for a match). Click OK to go on.</source>
        <translation>Чтобы сделать ход, щёлкни по двум клеткам; одну и ту же клетку нельзя выбрать дважды за один ход. Затем окно сообщает, совпали ли клетки, а счётчик ходов увеличивается на единицу (при совпадении — и счётчик пар). Чтобы продолжить, нажми «OK».</translation>
    </message>
    <message>
        <source>When playing against the computer, the computer then chooses its two squares at once, highlights them so that they can be looked over, and announces whether it found a match. Click OK to go on.</source>
        <translation>При игре с компьютером он сразу же выбирает свои две клетки, выделяет их, чтобы их можно было рассмотреть, и сообщает, нашёл ли он пару. Чтобы продолжить, нажми «OK».</translation>
    </message>
    <message>
        <source>When a match wins the game while squares are still left, the winner may start a new game or keep playing; when play goes on, a pop-up offers a new game once every square has been used.</source>
        <translation>Если найденная пара приносит победу, когда на поле ещё остались клетки, победитель может начать новую игру или играть дальше; если игра продолжается, окно предложит новую игру, когда на поле не останется клеток.</translation>
    </message>
    <message>
        <source>To cheat and see every value, choose View...Cheat Mode (F12). Cheat mode can be switched on and off at any time while the game waits for a player to choose a square.</source>
        <translation>Чтобы сжульничать и увидеть все значения, выбери Вид...Чит-режим (F12). Чит-режим можно включать и выключать в любой момент, когда игра ждёт, пока игрок выберет клетку.</translation>
    </message>
    <message>
        <source>1) Variable Grid Size</source>
        <translation>1) Выбор размера поля</translation>
    </message>
    <message>
        <source>Players can choose from six different grid sizes:</source>
        <translation>Игроки могут выбрать один из шести размеров поля:</translation>
    </message>
    <message>
        <source>       3 X 3  -    8 squares                     6 X 6  -  36 squares</source>
        <translation>       3 X 3  -    8 клеток                      6 X 6  -  36 клеток</translation>
    </message>
    <message>
        <source>       4 X 4  -  16 squares                     7 X 7  -  48 squares</source>
        <translation>       4 X 4  -  16 клеток                      7 X 7  -  48 клеток</translation>
    </message>
    <message>
        <source>       5 X 5  -  24 squares                     8 X 8  -  64 squares</source>
        <translation>       5 X 5  -  24 клетки                      8 X 8  -  64 клетки</translation>
    </message>
    <message>
        <source>2) Random Number Assignment</source>
        <translation>2) Случайная раскладка чисел</translation>
    </message>
    <message>
        <source>Every new game deals the numbers to the squares in a new random order.</source>
        <translation>В каждой новой игре числа раскладываются по клеткам в новом случайном порядке.</translation>
    </message>
    <message>
        <source>3) Random Computer Play Mode</source>
        <translation>3) Случайные ходы компьютера</translation>
    </message>
    <message>
        <source>On its turn the computer first looks among the squares it has memorized for a pair. Failing that, it picks a square at random and looks in its memory for that square&apos;s partner; failing that too, it picks the second square at random.</source>
        <translation>В свой ход компьютер сначала ищет пару среди запомненных клеток. Если пары нет, он выбирает клетку наугад и ищет в памяти пару к ней; если не находит и её, то выбирает вторую клетку тоже наугад.</translation>
    </message>
    <message>
        <source>Squares the computer picks at random show the usual grey text; squares it picks from memory show red text.</source>
        <translation>У клеток, выбранных компьютером наугад, текст, как обычно, серый; у выбранных по памяти — красный.</translation>
    </message>
    <message>
        <source>4) Variable Computer Skill Level</source>
        <translation>4) Выбор уровня компьютера</translation>
    </message>
    <message>
        <source>The computer can remember 0, 10, 25, 50 or 100 % of the values turned up in either player&apos;s turns. At the middle levels, which values it keeps is left to chance and differs from game to game.</source>
        <translation>Компьютер может запоминать 0, 10, 25, 50 или 100&#xa0;% значений, открытых обоими игроками. На средних уровнях то, какие значения он запомнит, решает случай, и от игры к игре это меняется.</translation>
    </message>
    <message>
        <source>5) Cheat Mode (F12)</source>
        <translation>5) Чит-режим (F12)</translation>
    </message>
    <message>
        <source>Cheat mode shows or hides all values. Against the computer, the squares still in play that the computer has memorized show red text.</source>
        <translation>Чит-режим показывает или скрывает все значения. При игре с компьютером у клеток, которые ещё в игре и запомнены компьютером, текст красный.</translation>
    </message>
    <message>
        <source>6) Statistics (F9)</source>
        <translation>6) Статистика (F9)</translation>
    </message>
    <message>
        <source>When the game runs from a rewritable disk (not a CD), it keeps win, loss and tie records for up to 15 players and shows them together in a table that sorts by any column you click.</source>
        <translation>Если игра запущена с перезаписываемого диска (не с CD), она хранит победы, поражения и ничьи до 15 игроков и показывает их вместе в таблице, которую можно сортировать щелчком по любому столбцу.</translation>
    </message>
    <message>
        <source>7) Options (CTRL O)</source>
        <translation>7) Параметры (Ctrl+O)</translation>
    </message>
    <message>
        <source>A default start-up configuration can be stored; it is used each time the program starts and is made of:</source>
        <translation>Можно сохранить настройки по умолчанию, которые применяются при каждом запуске программы:</translation>
    </message>
    <message>
        <source>       Grid Size            Computer Mode            Computer Skill Level</source>
        <translation>       Размер поля            Режим игры            Уровень компьютера</translation>
    </message>
    <message>
        <source>8) New Game Displays Current Settings (F5)</source>
        <translation>8) «Новая игра» показывает текущие настройки (F5)</translation>
    </message>
    <message>
        <source>The New Game window opens with the current mode and player names. Changes abandoned with Cancel or the close box are discarded, and the current settings appear again the next time the window opens.</source>
        <translation>Окно «Новая игра» открывается с текущим режимом и именами игроков. Если закрыть окно кнопкой «Отмена» или кнопкой закрытия, изменения не сохраняются, и при следующем открытии окна снова показываются текущие настройки.</translation>
    </message>
    <message>
        <source>9) Help and Statistics Window Position and Size is Retained (F1)</source>
        <translation>9) Окна справки и статистики запоминают положение и размер (F1)</translation>
    </message>
    <message>
        <source>A Help or Statistics window that was moved or resized before it was closed opens again at the same place and in the same size.</source>
        <translation>Окно справки или статистики, которое перед закрытием переместили или у которого изменили размер, снова открывается на том же месте и в том же размере.</translation>
    </message>
    <message>
        <source>When the game runs from a writable disk, it keeps a default configuration file that can be changed. Its settings are loaded into the New Game window for the first game after the program starts, and only for that game.</source>
        <translation>Если игра запущена с диска, доступного для записи, она хранит изменяемый файл настроек по умолчанию. Его настройки загружаются в окно «Новая игра» для первой игры после запуска программы, и только для неё.</translation>
    </message>
    <message>
        <source>The Options window opens from File...Options or CTRL O and sets the default grid size, computer mode and computer skill level.</source>
        <translation>Окно «Параметры» открывается через Файл...Параметры или Ctrl+O и задаёт размер поля, режим игры и уровень компьютера по умолчанию.</translation>
    </message>
    <message>
        <source>The settings file, DefaultSettings.dat, lies in the same directory as the program&apos;s executable, TalvoConcentration, when the game runs from the folder it was built in. An installed game keeps it in the user&apos;s data folder instead: ~/.local/share/talvo-concentration, or $XDG_DATA_HOME/talvo-concentration when XDG_DATA_HOME is set.</source>
        <translation>Файл настроек, DefaultSettings.dat, лежит в том же каталоге, что и исполняемый файл программы, TalvoConcentration, если игра запущена из папки, в которой её собрали. Установленная игра хранит его в папке данных пользователя: ~/.local/share/talvo-concentration или $XDG_DATA_HOME/talvo-concentration, если задана XDG_DATA_HOME.</translation>
    </message>
    <message>
        <source>There are six grid sizes. Every square needs a partner, so the number of squares must be even; the grids with an odd number of rows leave out their centre square.</source>
        <translation>Есть шесть размеров поля. У каждой клетки должна быть пара, поэтому число клеток должно быть чётным; на полях с нечётным числом строк центральной клетки нет.</translation>
    </message>
    <message>
        <source>       3 X 3  -    8 squares</source>
        <translation>       3 X 3  -    8 клеток</translation>
    </message>
    <message>
        <source>       4 X 4  -  16 squares</source>
        <translation>       4 X 4  -  16 клеток</translation>
    </message>
    <message>
        <source>       5 X 5  -  24 squares</source>
        <translation>       5 X 5  -  24 клетки</translation>
    </message>
    <message>
        <source>       6 X 6  -  36 squares</source>
        <translation>       6 X 6  -  36 клеток</translation>
    </message>
    <message>
        <source>       7 X 7  -  48 squares</source>
        <translation>       7 X 7  -  48 клеток</translation>
    </message>
    <message>
        <source>       8 X 8  -  64 squares</source>
        <translation>       8 X 8  -  64 клетки</translation>
    </message>
    <message>
        <source>When a new game starts (F5), each player picks a name from the list of players or types a new one. Up to 15 different names are stored; when 15 exist and a new name is entered, the name used least recently is deleted to make room.</source>
        <translation>В начале новой игры (F5) каждый игрок выбирает имя из списка игроков или вводит новое. Хранится до 15 разных имён; если их уже 15 и вводится новое имя, то имя, которое дольше всех не использовалось, удаляется, чтобы освободить место.</translation>
    </message>
    <message>
        <source>Three names are never deleted: &apos;Computer&apos;, &apos;Anonymous 1&apos; and &apos;Anonymous 2&apos;. The two anonymous records start again at zero every time the program starts, while the computer&apos;s scores carry over from one run to the next.</source>
        <translation>Три имени не удаляются никогда: «Computer», «Anonymous 1» и «Anonymous 2». Результаты двух анонимных игроков обнуляются при каждом запуске программы, а результаты компьютера сохраняются от запуска к запуску.</translation>
    </message>
    <message>
        <source>Names are put into title case (the first letter of each word a capital), so that names differing only in case are not taken for different players, and they are cut to 15 characters.</source>
        <translation>Каждое слово имени пишется с заглавной буквы, чтобы имена, которые отличаются только регистром, не считались разными игроками; длина имени ограничена 15 символами.</translation>
    </message>
    <message>
        <source>View...Statistics (F9) shows the statistics of all players. Clicking a column sorts the table by that column, and clicking the same column again reverses the order.</source>
        <translation>Вид...Статистика (F9) показывает статистику всех игроков. Щелчок по столбцу сортирует таблицу по этому столбцу, а повторный щелчок по тому же столбцу меняет порядок на обратный.</translation>
    </message>
    <message>
        <source>Update loads the latest statistics. A new name enters the records file as soon as a game starts with it, so it can appear in the table before its first game ends.</source>
        <translation>«Обновить» загружает свежую статистику. Новое имя попадает в файл результатов, как только с ним начинается игра, поэтому оно может появиться в таблице ещё до конца своей первой игры.</translation>
    </message>
    <message>
        <source>Reset deletes the records of all players except &apos;Computer&apos;, &apos;Anonymous 1&apos; and &apos;Anonymous 2&apos;, and sets their W | L | T totals to 0.</source>
        <translation>«Сбросить» удаляет результаты всех игроков, кроме «Computer», «Anonymous 1» и «Anonymous 2», а их В | П | Н обнуляет.</translation>
    </message>
    <message>
        <source>Statistics for a set of players need a rewritable disk. From a CD or another write-protected disk only the two current players are counted, and changing either name sets both players&apos; W | L | T scores to 0.</source>
        <translation>Для статистики нескольких игроков нужен перезаписываемый диск. При запуске с CD или другого защищённого от записи диска учитываются только два текущих игрока, а смена любого из имён обнуляет В | П | Н обоих игроков.</translation>
    </message>
    <message>
        <source>The records file, PlayerRecords.dat, lies in the same directory as the settings file: beside the program&apos;s executable when the game runs from the folder it was built in, and in the user&apos;s data folder for an installed game, ~/.local/share/talvo-concentration, or $XDG_DATA_HOME/talvo-concentration when XDG_DATA_HOME is set.</source>
        <translation>Файл результатов, PlayerRecords.dat, лежит в том же каталоге, что и файл настроек: рядом с исполняемым файлом программы, если игра запущена из папки, в которой её собрали, а у установленной игры — в папке данных пользователя, ~/.local/share/talvo-concentration или $XDG_DATA_HOME/talvo-concentration, если задана XDG_DATA_HOME.</translation>
    </message>
    <message>
        <source>Player 1 can play against the computer, which plays at one of five skill levels:</source>
        <translation>Игрок 1 может играть против компьютера на одном из пяти уровней:</translation>
    </message>
    <message>
        <source>On its turn the computer first looks among its memorized values for a pair. Failing that, it picks a random square from the squares still in play whose values it does not know, and looks in its memory for that square&apos;s partner; failing that too, it picks a second unknown square.</source>
        <translation>В свой ход компьютер сначала ищет пару среди запомненных значений. Если пары нет, он выбирает наугад одну из оставшихся в игре клеток, значения которых не знает, и ищет в памяти пару к ней; если не находит и её, то выбирает вторую неизвестную клетку.</translation>
    </message>
    <message>
        <source>Squares the computer chooses at random show the default grey text; squares chosen from memory show red text.</source>
        <translation>У клеток, выбранных компьютером наугад, текст, как обычно, серый; у выбранных по памяти — красный.</translation>
    </message>
    <message>
        <source>At Easy, Medium and Difficult the computer remembers only 10 %, 25 % and 50 % of the squares it sees. The share is fixed for each level, but which squares are remembered is left to chance and differs from game to game.</source>
        <translation>На уровнях «Лёгкий», «Средний» и «Трудный» компьютер запоминает лишь 10&#xa0;%, 25&#xa0;% и 50&#xa0;% увиденных клеток. Доля для каждого уровня постоянна, но какие клетки он запомнит, решает случай, и от игры к игре это меняется.</translation>
    </message>
    <message>
        <source>Unknown squares are chosen at random, in a pattern that differs from game to game, so that the computer plays more like a person.</source>
        <translation>Неизвестные клетки выбираются наугад, каждый раз по-новому, чтобы компьютер играл больше по-человечески.</translation>
    </message>
    <message>
        <source>View...Cheat Mode (F12) reveals every value. A pair matched while cheat mode is on has its values hidden and its background greyed, but switching cheat mode off and on again shows the values of the matched squares as well.</source>
        <translation>Вид...Чит-режим (F12) открывает все значения. У пары, найденной при включённом чит-режиме, значения скрываются, а фон становится серым, но если выключить и снова включить чит-режим, значения найденных клеток тоже будут видны.</translation>
    </message>
    <message>
        <source>Against the computer, a square still in play whose value the computer has memorized shows red text; the other squares in play show grey text.</source>
        <translation>При игре с компьютером у клетки, которая ещё в игре и чьё значение компьютер запомнил, текст красный; у остальных клеток в игре — серый.</translation>
    </message>
    <message>
        <source>Cheat mode is most fun against the computer at Easy, Medium or Difficult: you can watch which squares it memorizes (red) and which it forgets, and whether it picks from memory or at random.</source>
        <translation>Интереснее всего чит-режим в игре с компьютером на уровнях «Лёгкий», «Средний» или «Трудный»: можно следить, какие клетки он запоминает (они красные), а какие забывает, а также выбирает ли он по памяти или наугад.</translation>
    </message>
    <message>
        <source>Cheat mode is also a way to look over the board after a win or a tie: declining the new game on the pop-up that announces a winner, a tie or an empty grid keeps the board, and cheat mode then shows every value.</source>
        <translation>С помощью чит-режима можно также рассмотреть поле после победы или ничьей: если в окне, которое объявляет победителя, ничью или пустое поле, отказаться от новой игры, поле останется, и чит-режим покажет все значения.</translation>
    </message>
    <message>
        <source>Whether the computer memorizes a square is decided when the square is chosen, but its text turns red only when the computer&apos;s turn ends, as the player clicks &apos;OK&apos; on the &apos;Match = No&apos; pop-up. In cheat mode this shows whether the computer took its pair from memory or at random.</source>
        <translation>Запомнит ли компьютер клетку, решается, когда её выбирают, но её текст краснеет только в конце хода компьютера, когда игрок нажимает «OK» в окне «Пара = Нет». В чит-режиме так видно, взял ли компьютер свою пару по памяти или наугад.</translation>
    </message>
    <message>
        <source>Squares out of play are disabled: their values are hidden and their background is grey. Cheat mode shows their values again, but a disabled square always draws its text grey, so memorized squares among them cannot be told apart; only squares still in play show red.</source>
        <translation>Клетки, вышедшие из игры, отключены: их значения скрыты, а фон серый. Чит-режим снова показывает их значения, но у отключённой клетки текст всегда серый, поэтому запомненные клетки среди них не отличить; красными бывают только клетки, которые ещё в игре.</translation>
    </message>
    <message>
        <source>These notes speak of the 8 X 8 grid, but everything in them holds for every grid size. &apos;Square&apos; and &apos;card&apos; mean the same thing here.</source>
        <translation>В этих заметках речь идёт о поле 8 X 8, но всё сказанное верно для поля любого размера. «Клетка» и «карта» здесь означают одно и то же.</translation>
    </message>
    <message>
        <source>1) Assigning Random Numbers to the 8 X 8 Grid of Squares</source>
        <translation>1) Раскладка случайных чисел по клеткам поля 8 X 8</translation>
    </message>
    <message>
        <source>Two arrays and one variable deal the deck:</source>
        <translation>Колоду раздают два массива и одна переменная:</translation>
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
        <translation>intCardDeck содержит 64 элемента: числа от 1 до 32 и затем ещё раз от 1 до 32.</translation>
    </message>
    <message>
        <source>First card: intRemainingDeckSize is set to 64. A random number from 1 to 64 picks an element of intCardDeck, whose value goes to element 64 of mintDealtCards; the picked element is then overwritten with element 64, and intRemainingDeckSize drops to 63.</source>
        <translation>Первая карта: intRemainingDeckSize получает значение 64. Случайное число от 1 до 64 выбирает элемент intCardDeck, значение которого записывается в элемент 64 массива mintDealtCards; затем выбранный элемент перезаписывается элементом 64, а intRemainingDeckSize уменьшается до 63.</translation>
    </message>
    <message>
        <source>Second card: a random number from 1 to 63 picks one of the first 63 elements. Its value goes to element 63 of mintDealtCards, the picked element takes the value of element 63, and the deck size drops to 62.</source>
        <translation>Вторая карта: случайное число от 1 до 63 выбирает один из первых 63 элементов. Его значение записывается в элемент 63 массива mintDealtCards, выбранный элемент получает значение элемента 63, а размер колоды уменьшается до 62.</translation>
    </message>
    <message>
        <source>And so on for every card: each picked element is replaced by the last element of the shrinking deck, until the last card has been dealt.</source>
        <translation>И так для каждой карты: каждый выбранный элемент заменяется последним элементом уменьшающейся колоды, пока не будет роздана последняя карта.</translation>
    </message>
    <message>
        <source>2) Playing Against the Computer</source>
        <translation>2) Игра против компьютера</translation>
    </message>
    <message>
        <source>In computer mode two arrays and one variable keep track of the cards in play:</source>
        <translation>При игре с компьютером карты в игре отслеживают два массива и одна переменная:</translation>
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
        <translation>Каждый элемент mintComputerMemorizedCards находится в одном из трёх состояний:</translation>
    </message>
    <message>
        <source>       -1             Card is out of play</source>
        <translation>       -1             Карта вышла из игры</translation>
    </message>
    <message>
        <source>        0             Card&apos;s value has not been memorized by the computer</source>
        <translation>        0             Значение карты компьютер не запомнил</translation>
    </message>
    <message>
        <source>        1, ... , 32 Card&apos;s value has been memorized by the computer and remains in play</source>
        <translation>        1, ... , 32 Значение карты компьютер запомнил, и карта ещё в игре</translation>
    </message>
    <message>
        <source>Whenever either player selects a card, a random number from 0 up to (but not including) 1 is compared with the rate of the skill level. If it is smaller, the card&apos;s value is stored in the card&apos;s element; otherwise the element stays 0. A card that is matched and taken out of play gets -1.</source>
        <translation>Когда любой игрок выбирает карту, случайное число от 0 до 1 (не включая 1) сравнивается с долей для уровня компьютера. Если оно меньше, значение карты записывается в её элемент; иначе элемент остаётся равным 0. Карта, у которой нашлась пара и которая вышла из игры, получает -1.</translation>
    </message>
    <message>
        <source>On its turn the computer first searches mintComputerMemorizedCards for a pair and takes it if there is one; otherwise it picks at random from the unknown cards listed in mintUnknownCardsLocation.</source>
        <translation>В свой ход компьютер сначала ищет пару в mintComputerMemorizedCards и берёт её, если она есть; иначе выбирает наугад из неизвестных карт, перечисленных в mintUnknownCardsLocation.</translation>
    </message>
    <message>
        <source>mintUnknownCardsLocation is a lookup table of the cards in play whose values the computer has not memorized. Every new game sets it to:</source>
        <translation>mintUnknownCardsLocation — таблица карт в игре, значения которых компьютер не запомнил. Каждая новая игра заполняет её так:</translation>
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
        <translation>а mintUnknownCardsCount получает начальное значение 64.</translation>
    </message>
    <message>
        <source>Worked example: when card 7 is the first card to be memorized or taken out of play, element 7 is made to point to the card that the last element points to, and the count drops from 64 to 63, so the next random pick draws from 1 to 63.</source>
        <translation>Пример: если карта 7 первой запоминается или выходит из игры, элемент 7 начинает указывать на ту карту, на которую указывает последний элемент, а счётчик уменьшается с 64 до 63, так что следующий случайный выбор идёт из чисел от 1 до 63.</translation>
    </message>
    <message>
        <source>A second card, say 24, is handled the same way with element 63, which leaves 62 unknown cards.</source>
        <translation>Вторая карта, например 24, обрабатывается так же с элементом 63, после чего остаются 62 неизвестные карты.</translation>
    </message>
    <message>
        <source>Once elements no longer point to their own cards, removing card i first searches elements 1 to the count for the one that points to card i, and only then moves the last counted element into it.</source>
        <translation>Когда элементы уже не указывают на свои карты, при удалении карты i сначала среди элементов от 1 до значения счётчика ищется тот, что указывает на карту i, и только потом в него переносится последний учтённый элемент.</translation>
    </message>
    <message>
        <source>A random unknown card is therefore always the element at a random position from 1 to the count.</source>
        <translation>Поэтому случайная неизвестная карта — это всегда элемент в случайной позиции от 1 до значения счётчика.</translation>
    </message>
    <message>
        <source>3) Player Data Array Access</source>
        <translation>3) Доступ к массивам данных игроков</translation>
    </message>
    <message>
        <source>The data of the two players sit in variable and control arrays that are reached through the Boolean gblnPlayer1: True (-1) for player 1 and False (0) for player 2.</source>
        <translation>Данные двух игроков хранятся в массивах переменных и элементов управления, доступ к которым идёт через логическую переменную gblnPlayer1: True (-1) для игрока 1 и False (0) для игрока 2.</translation>
    </message>
    <message>
        <source>Control arrays cannot have negative indices, so the index used is the negated flag: lblWinPlayer(-gblnPlayer1) is element 1 for player 1 and element 0 for player 2, and every two-element player array is reached the same way.</source>
        <translation>У массивов элементов управления не бывает отрицательных индексов, поэтому индексом служит флаг с обратным знаком: lblWinPlayer(-gblnPlayer1) — это элемент 1 для игрока 1 и элемент 0 для игрока 2; так же устроен доступ к каждому двухэлементному массиву игроков.</translation>
    </message>
    <message>
        <source>The procedure SwitchPlayer changes players by toggling gblnPlayer1.</source>
        <translation>Процедура SwitchPlayer передаёт ход другому игроку, переключая gblnPlayer1.</translation>
    </message>
    <message>
        <source>An enumerated type could have served instead of the Boolean.</source>
        <translation>Вместо логической переменной подошёл бы и перечислимый тип.</translation>
    </message>
    <message>
        <source>4) Control Arrays</source>
        <translation>4) Массивы элементов управления</translation>
    </message>
    <message>
        <source>       lblCard()</source>
        <translation>       lblCard()</translation>
    </message>
    <message>
        <source>       A 64 element label array laid out as an 8 X 8 grid; the caption of lblCard(i) is the value of mintDealtCards(i), and a click on any square passes its index to one click handler.</source>
        <translation>       Массив из 64 надписей, выложенных полем 8 X 8; текст lblCard(i) — значение mintDealtCards(i), а щелчок по любой клетке передаёт её индекс одному общему обработчику.</translation>
    </message>
    <message>
        <source>       lblNamePlayer()</source>
        <translation>       lblNamePlayer()</translation>
    </message>
    <message>
        <source>       A 2 element label array which displays the names of the two players.</source>
        <translation>       Массив из 2 надписей, показывающий имена двух игроков.</translation>
    </message>
    <message>
        <source>       lblMatchesPlayer()</source>
        <translation>       lblMatchesPlayer()</translation>
    </message>
    <message>
        <source>       A 2 element label array which displays how many matches (points) the players have accumulated.</source>
        <translation>       Массив из 2 надписей, показывающий, сколько пар (очков) набрали игроки.</translation>
    </message>
    <message>
        <source>       lblMovesPlayer()</source>
        <translation>       lblMovesPlayer()</translation>
    </message>
    <message>
        <source>       A 2 element label array which displays how many moves each player has made.</source>
        <translation>       Массив из 2 надписей, показывающий, сколько ходов сделал каждый игрок.</translation>
    </message>
    <message>
        <source>       lblWinPlayer()</source>
        <translation>       lblWinPlayer()</translation>
    </message>
    <message>
        <source>       A 2 element label array which displays how many wins each player has acquired.</source>
        <translation>       Массив из 2 надписей, показывающий, сколько побед у каждого игрока.</translation>
    </message>
    <message>
        <source>       lblLossPlayer()</source>
        <translation>       lblLossPlayer()</translation>
    </message>
    <message>
        <source>       A 2 element label array which displays how many losses each player has acquired.</source>
        <translation>       Массив из 2 надписей, показывающий, сколько поражений у каждого игрока.</translation>
    </message>
    <message>
        <source>       lblTiePlayer()</source>
        <translation>       lblTiePlayer()</translation>
    </message>
    <message>
        <source>       A 2 element label array which displays how many ties each player has acquired.</source>
        <translation>       Массив из 2 надписей, показывающий, сколько ничьих у каждого игрока.</translation>
    </message>
    <message>
        <source>       lblPlayerTurn()</source>
        <translation>       lblPlayerTurn()</translation>
    </message>
    <message>
        <source>       A 2 element label array which displays who&apos;s turn it is.</source>
        <translation>       Массив из 2 надписей, показывающий, чей сейчас ход.</translation>
    </message>
    <message>
        <source>       optCardsPerRow()</source>
        <translation>       optCardsPerRow()</translation>
    </message>
    <message>
        <source>       A group of option buttons for selecting the grid size.</source>
        <translation>       Группа переключателей для выбора размера поля.</translation>
    </message>
    <message>
        <source>       optComputerSkillLevel()</source>
        <translation>       optComputerSkillLevel()</translation>
    </message>
    <message>
        <source>       A group of option buttons for selecting the computer&apos;s skill level.</source>
        <translation>       Группа переключателей для выбора уровня компьютера.</translation>
    </message>
    <message>
        <source>       cboPlayer()</source>
        <translation>       cboPlayer()</translation>
    </message>
    <message>
        <source>       A pair of dropdown combo boxes for selecting two human player names.</source>
        <translation>       Два раскрывающихся списка для выбора имён двух игроков-людей.</translation>
    </message>
    <message>
        <source>Rules of Concentration</source>
        <translation>Правила игры</translation>
    </message>
    <message>
        <source>RULES OF CONCENTRATION</source>
        <translation>ПРАВИЛА ИГРЫ</translation>
    </message>
    <message>
        <source>Playing Concentration</source>
        <translation>Как играть</translation>
    </message>
    <message>
        <source>PLAYING CONCENTRATION</source>
        <translation>КАК ИГРАТЬ</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Возможности</translation>
    </message>
    <message>
        <source>FEATURES</source>
        <translation>ВОЗМОЖНОСТИ</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <translation>ПАРАМЕТРЫ</translation>
    </message>
    <message>
        <source>Grid Size</source>
        <translation>Размер поля</translation>
    </message>
    <message>
        <source>GRID SIZE</source>
        <translation>РАЗМЕР ПОЛЯ</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>STATISTICS</source>
        <translation>СТАТИСТИКА</translation>
    </message>
    <message>
        <source>Computer Mode</source>
        <translation>Игра с компьютером</translation>
    </message>
    <message>
        <source>COMPUTER MODE</source>
        <translation>ИГРА С КОМПЬЮТЕРОМ</translation>
    </message>
    <message>
        <source>Cheat Mode</source>
        <translation>Чит-режим</translation>
    </message>
    <message>
        <source>CHEAT MODE</source>
        <translation>ЧИТ-РЕЖИМ</translation>
    </message>
    <message>
        <source>Mode Interactions</source>
        <translation>Чит-режим и компьютер</translation>
    </message>
    <message>
        <source>INTERACTION OF CHEAT MODE AND COMPUTER PLAY MODE</source>
        <translation>ЧИТ-РЕЖИМ И ИГРА С КОМПЬЮТЕРОМ</translation>
    </message>
    <message>
        <source>Programming Notes</source>
        <translation>Технические заметки</translation>
    </message>
    <message>
        <source>PROGRAMMING</source>
        <translation>ТЕХНИЧЕСКИЕ ЗАМЕТКИ</translation>
    </message>
    <message>
        <source>CONCENTRATION  HELP  FILE</source>
        <translation>СПРАВКА  CONCENTRATION</translation>
    </message>
    <message>
        <source>Please select a subject by clicking on a topic in the left column.</source>
        <translation>Выбери тему в столбце слева.</translation>
    </message>
</context>
<context>
    <name>MenuItemAccessible</name>
    <message>
        <source>not checked</source>
        <translation>не отмечено</translation>
    </message>
</context>
<context>
    <name>NameCheck</name>
    <message>
        <source>Please select or enter a new name.</source>
        <translation>Выбери имя или введи новое.</translation>
    </message>
    <message>
        <source>Missing Name</source>
        <translation>Нет имени</translation>
    </message>
    <message>
        <source>Human player can not use &apos;Computer&apos; name.</source>
        <translation>Игрок-человек не может называться «Computer».</translation>
    </message>
    <message>
        <source>Illegal Name</source>
        <translation>Недопустимое имя</translation>
    </message>
    <message>
        <source>Player %1 can&apos;t be &apos;Anonymous %2&apos;.</source>
        <translation>Игрок %1 не может называться «Anonymous %2».</translation>
    </message>
    <message>
        <source>Players can&apos;t have the same name.</source>
        <translation>У игроков не может быть одинаковых имён.</translation>
    </message>
    <message>
        <source>Duplicate Names</source>
        <translation>Одинаковые имена</translation>
    </message>
</context>
<context>
    <name>ResultPopup</name>
    <message>
        <source>Congratulations, %1, you have a match!</source>
        <translation>Поздравляем, %1, это пара!</translation>
    </message>
    <message>
        <source>Sorry, %1, no match.</source>
        <translation>Увы, %1, это не пара.</translation>
    </message>
    <message numerus="yes">
        <source>%1, you win with %2 matches!</source>
        <translation>
            <numerusform>%1, победа! У тебя %2 пара!</numerusform>
            <numerusform>%1, победа! У тебя %2 пары!</numerusform>
            <numerusform>%1, победа! У тебя %2 пар!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It&apos;s a tie, with %1 matches each.</source>
        <translation>
            <numerusform>Ничья: у каждого по %1 паре.</numerusform>
            <numerusform>Ничья: у каждого по %1 пары.</numerusform>
            <numerusform>Ничья: у каждого по %1 пар.</numerusform>
        </translation>
    </message>
    <message>
        <source>There are no more squares left to select.</source>
        <translation>Закрытых клеток не осталось.</translation>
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
        <translation>8 клеток</translation>
    </message>
    <message>
        <source>&amp;4 X 4</source>
        <translation>&amp;4 X 4</translation>
    </message>
    <message>
        <source>16 squares</source>
        <translation>16 клеток</translation>
    </message>
    <message>
        <source>&amp;5 X 5</source>
        <translation>&amp;5 X 5</translation>
    </message>
    <message>
        <source>24 squares</source>
        <translation>24 клетки</translation>
    </message>
    <message>
        <source>&amp;6 X 6</source>
        <translation>&amp;6 X 6</translation>
    </message>
    <message>
        <source>36 squares</source>
        <translation>36 клеток</translation>
    </message>
    <message>
        <source>&amp;7 X 7</source>
        <translation>&amp;7 X 7</translation>
    </message>
    <message>
        <source>48 squares</source>
        <translation>48 клеток</translation>
    </message>
    <message>
        <source>&amp;8 X 8</source>
        <translation>&amp;8 X 8</translation>
    </message>
    <message>
        <source>64 squares</source>
        <translation>64 клетки</translation>
    </message>
    <message>
        <source>&amp;Amnestic</source>
        <translation>&amp;Склеротик</translation>
    </message>
    <message>
        <source>Computer remembers 0% of viewed squares.</source>
        <translation>Компьютер запоминает 0&#xa0;% увиденных клеток.</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Лёгкий</translation>
    </message>
    <message>
        <source>Computer remembers 10% of viewed squares.</source>
        <translation>Компьютер запоминает 10&#xa0;% увиденных клеток.</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>С&amp;редний</translation>
    </message>
    <message>
        <source>Computer remembers 25% of viewed squares.</source>
        <translation>Компьютер запоминает 25&#xa0;% увиденных клеток.</translation>
    </message>
    <message>
        <source>&amp;Difficult</source>
        <translation>&amp;Трудный</translation>
    </message>
    <message>
        <source>Computer remembers 50% of viewed squares.</source>
        <translation>Компьютер запоминает 50&#xa0;% увиденных клеток.</translation>
    </message>
    <message>
        <source>&amp;Savant</source>
        <translation>&amp;Гений</translation>
    </message>
    <message>
        <source>Computer remembers 100% of viewed squares.</source>
        <translation>Компьютер запоминает 100&#xa0;% увиденных клеток.</translation>
    </message>
    <message>
        <source>Human vs. &amp;Computer</source>
        <translation>Против &amp;компьютера</translation>
    </message>
    <message>
        <source>Computer will first seach for a matched pair among memorized square(s), then select fresh square(s) at random if necessary.</source>
        <translation>Компьютер сначала ищет пару среди запомненных клеток, а если не найдёт, открывает новые клетки наугад.</translation>
    </message>
    <message>
        <source>Human vs. &amp;Human</source>
        <translation>Против &amp;человека</translation>
    </message>
    <message>
        <source>Two people take turns selecting pairs of squares.</source>
        <translation>Два человека по очереди открывают по две клетки.</translation>
    </message>
    <message>
        <source>Computer Skill Level</source>
        <translation>Уровень компьютера</translation>
    </message>
    <message>
        <source>Grid Size</source>
        <translation>Размер поля</translation>
    </message>
</context>
<context>
    <name>SkillLevel</name>
    <message>
        <source>(Amnestic)</source>
        <translation>(Склеротик)</translation>
    </message>
    <message>
        <source>Computer remembers 0% of viewed cards.</source>
        <translation>Компьютер запоминает 0&#xa0;% увиденных клеток.</translation>
    </message>
    <message>
        <source>(Easy)</source>
        <translation>(Лёгкий)</translation>
    </message>
    <message>
        <source>Computer remembers 10% of viewed cards.</source>
        <translation>Компьютер запоминает 10&#xa0;% увиденных клеток.</translation>
    </message>
    <message>
        <source>(Medium)</source>
        <translation>(Средний)</translation>
    </message>
    <message>
        <source>Computer remembers 25% of viewed cards.</source>
        <translation>Компьютер запоминает 25&#xa0;% увиденных клеток.</translation>
    </message>
    <message>
        <source>(Difficult)</source>
        <translation>(Трудный)</translation>
    </message>
    <message>
        <source>Computer remembers 50% of viewed cards.</source>
        <translation>Компьютер запоминает 50&#xa0;% увиденных клеток.</translation>
    </message>
    <message>
        <source>(Savant)</source>
        <translation>(Гений)</translation>
    </message>
    <message>
        <source>Computer remembers 100% of viewed cards.</source>
        <translation>Компьютер запоминает 100&#xa0;% увиденных клеток.</translation>
    </message>
</context>
<context>
    <name>StartApplication</name>
    <message>
        <source>Talvo Concentration needs a graphical session (an X11 or Wayland display): DISPLAY and WAYLAND_DISPLAY are not set.</source>
        <translation>Для работы Talvo Concentration нужен графический сеанс (дисплей X11 или Wayland): переменные DISPLAY и WAYLAND_DISPLAY не заданы.</translation>
    </message>
    <message>
        <source>Talvo Concentration needs a graphical session (an X11 or Wayland display): the window system could not be reached.</source>
        <translation>Для работы Talvo Concentration нужен графический сеанс (дисплей X11 или Wayland): не удалось подключиться к оконной системе.</translation>
    </message>
    <message>
        <source>Talvo Concentration needs a graphical session (an X11 or Wayland display): this Wayland session offers no X server (XWayland), and Qt&apos;s Wayland plug-in (Debian package qt6-wayland) is not installed.</source>
        <translation>Для работы Talvo Concentration нужен графический сеанс (дисплей X11 или Wayland): этот сеанс Wayland не предоставляет X-сервер (XWayland), а модуль Wayland для Qt (пакет Debian qt6-wayland) не установлен.</translation>
    </message>
</context>
<context>
    <name>StatisticsTable</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Победы</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Пораж.</translation>
    </message>
    <message>
        <source>Tie</source>
        <translation>Ничьи</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>Сред.</translation>
    </message>
    <message>
        <source>Last Game Date</source>
        <translation>Последняя игра</translation>
    </message>
    <message>
        <source>%1: wins %2, losses %3, ties %4, average %5.</source>
        <translation>%1. Победы: %2, поражения: %3, ничьи: %4, среднее: %5.</translation>
    </message>
    <message>
        <source>%1: wins %2, losses %3, ties %4, average %5, last game %6.</source>
        <translation>%1. Победы: %2, поражения: %3, ничьи: %4, среднее: %5, последняя игра: %6.</translation>
    </message>
</context>
<context>
    <name>talvo::NameComboBox</name>
    <message>
        <source>A player&apos;s name cannot hold this character.</source>
        <translation>Этот символ нельзя использовать в имени игрока.</translation>
    </message>
</context>
<context>
    <name>talvo::ResultPopupDialog</name>
    <message>
        <source>Purple, because the primary colors Red and Blue combine to make Magenta.</source>
        <translation>Фиолетовый, потому что основные цвета, красный и синий, вместе дают пурпурный.</translation>
    </message>
    <message>
        <source> Match = Yes</source>
        <translation> Пара = Да</translation>
    </message>
    <message>
        <source> Match = No</source>
        <translation> Пара = Нет</translation>
    </message>
    <message>
        <source> Winner!</source>
        <translation> Победа!</translation>
    </message>
    <message>
        <source> It&apos;s a tie.</source>
        <translation> Ничья.</translation>
    </message>
    <message>
        <source> No more squares.</source>
        <translation> Клеток больше нет.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Keep Playing</source>
        <translation>&amp;Играть дальше</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Новая игра</translation>
    </message>
</context>
<context>
    <name>talvo::frmAbout</name>
    <message>
        <source> About Talvo Concentration</source>
        <translation> О программе Talvo Concentration</translation>
    </message>
    <message>
        <source>Talvo Concentration</source>
        <translation>Talvo Concentration</translation>
    </message>
    <message>
        <source>Free to play, with no warranty.</source>
        <translation>Бесплатная игра, без гарантий.</translation>
    </message>
    <message>
        <source>Thinker logo drawn for Talvo.</source>
        <translation>«Мыслитель» нарисован для Talvo.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Версия: %1</translation>
    </message>
    <message>
        <source>Released: %1</source>
        <translation>Дата выпуска: %1</translation>
    </message>
    <message>
        <source>Written by the Talvo Concentration team</source>
        <translation>Автор: команда Talvo Concentration</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>How the About box writes the release day, in the date format of Qt&apos;s QLocale::toString (d day, MMMM month name, yyyy year); the month&apos;s name comes from the language.</extracomment>
        <translation>d MMMM yyyy г.</translation>
    </message>
    <message>
        <source>No web browser could be started to open the web site:

%1</source>
        <translation>Не удалось запустить веб-браузер, чтобы открыть сайт:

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
        <translation>Игрок 1</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Пары</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Ходы</translation>
    </message>
    <message>
        <source>W</source>
        <translation>В</translation>
    </message>
    <message>
        <source>L</source>
        <translation>П</translation>
    </message>
    <message>
        <source>T</source>
        <translation>Н</translation>
    </message>
    <message>
        <source>Win, Loss &amp; Tie for current pair of players.</source>
        <translation>Победы (В), поражения (П) и ничьи (Н) этих двух игроков.</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Игрок 2</translation>
    </message>
    <message>
        <source>Player&apos;s Turn</source>
        <translation>Ход игрока</translation>
    </message>
    <message>
        <source>Matches of %1</source>
        <translation>Пары игрока %1</translation>
    </message>
    <message>
        <source>Moves of %1</source>
        <translation>Ходы игрока %1</translation>
    </message>
    <message>
        <source>Wins of %1</source>
        <translation>Победы игрока %1</translation>
    </message>
    <message>
        <source>Losses of %1</source>
        <translation>Поражения игрока %1</translation>
    </message>
    <message>
        <source>Ties of %1</source>
        <translation>Ничьи игрока %1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;New Game...</source>
        <translation>&amp;Новая игра...</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Параметры...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Пе&amp;чать</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Статистика...</translation>
    </message>
    <message>
        <source>Cheat &amp;Mode</source>
        <translation>Чит-&amp;режим</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>&amp;Содержание...</translation>
    </message>
    <message>
        <source>&amp;About Concentration...</source>
        <translation>&amp;О программе Concentration...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Help &amp;Contents...</source>
        <translation>Со&amp;держание справки...</translation>
    </message>
    <message>
        <source>The player records can no longer be saved.

Records, statistics and the Options dialog are switched off until Concentration is started again.</source>
        <translation>Результаты игроков больше не удаётся сохранить.

Результаты, статистика и окно «Параметры» отключены до следующего запуска Concentration.</translation>
    </message>
    <message>
        <source>Player Records</source>
        <translation>Результаты игроков</translation>
    </message>
    <message>
        <source>Do you really want to print?          </source>
        <translation>Действительно напечатать?          </translation>
    </message>
    <message>
        <source>Print ?</source>
        <translation>Печать?</translation>
    </message>
    <message>
        <source> Do you really want to quit Concentration?     </source>
        <translation> Действительно выйти из Concentration?     </translation>
    </message>
    <message>
        <source>Quit Concentration?</source>
        <translation>Выйти из Concentration?</translation>
    </message>
</context>
<context>
    <name>talvo::frmHelp</name>
    <message>
        <source> Help - Talvo Concentration</source>
        <translation> Справка - Talvo Concentration</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
</context>
<context>
    <name>talvo::frmNewGame</name>
    <message>
        <source> New Game</source>
        <translation> Новая игра</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Игрок 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Игрок 2</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>От&amp;мена</translation>
    </message>
</context>
<context>
    <name>talvo::frmOptions</name>
    <message>
        <source> Options</source>
        <translation> Параметры</translation>
    </message>
    <message>
        <source>Default Start Up Settings</source>
        <translation>Настройки при запуске</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Ca&amp;ncel</source>
        <translation>От&amp;мена</translation>
    </message>
</context>
<context>
    <name>talvo::frmStatistics</name>
    <message>
        <source> Statistics</source>
        <translation> Статистика</translation>
    </message>
    <message>
        <source>Sorry, there are no player statistics available.

Player records are kept only if Concentration is run from a rewritable disk such as a hard drive or floppy disk.

This game session was probably started from a CDROM or some other write protected disk , which does not permit the storing of a player record file.</source>
        <translation>К сожалению, статистики игроков нет.

Результаты игроков хранятся, только если игра Concentration запущена с перезаписываемого диска, например жёсткого диска или дискеты.

Эта игра, вероятно, запущена с CD-ROM или другого защищённого от записи диска, на котором нельзя сохранить файл результатов.</translation>
    </message>
    <message>
        <source>Click &apos;Update&apos; or F12 to view the latest records.
Click in each column to sort the records.

Click &apos;Reset&apos; to reset the three default player&apos;s
Win | Loss | Tie scores to 0 | 0 | 0 , and delete all the custom name records. See Help (F1).</source>
        <translation>«Обновить» или F12 — свежие результаты.
Щелчок по столбцу сортирует таблицу.

«Сбросить» обнуляет В | П | Н трёх постоянных
игроков и удаляет остальных. См. справку (F1).</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Победы</translation>
    </message>
    <message>
        <source>Losses</source>
        <translation>Поражения</translation>
    </message>
    <message>
        <source>Ties</source>
        <translation>Ничьи</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>Last game date</source>
        <translation>Дата последней игры</translation>
    </message>
    <message>
        <source>Sorts the records by this column.</source>
        <translation>Сортирует результаты по этому столбцу.</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Обновить</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Сбросить</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Sorted by %1.</source>
        <translation>Сортировка: %1.</translation>
    </message>
    <message>
        <source>WARNING:

This will reset the computer&apos;s record and delete the records for all other players.

Do you really want to delete all the player records?
</source>
        <translation>ВНИМАНИЕ!

Результаты компьютера будут обнулены, а результаты всех остальных игроков удалены.

Действительно удалить все результаты игроков?
</translation>
    </message>
    <message>
        <source>Delete All Records</source>
        <translation>Удаление всех результатов</translation>
    </message>
</context>
</TS>
