<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Application</name>
    <message>
        <source>No web browser could be started to show the page.

Its address, to copy into a browser:
</source>
        <translation>Es konnte kein Webbrowser gestartet werden, um die Seite zu zeigen.

Ihre Adresse zum Kopieren in einen Browser:
</translation>
    </message>
</context>
<context>
    <name>Cards</name>
    <message>
        <source>held</source>
        <translation>gehalten</translation>
    </message>
    <message>
        <source>to be discarded</source>
        <translation>wird abgelegt</translation>
    </message>
    <message>
        <source>Hold card %1: %2</source>
        <translation>Karte %1 halten: %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>Ass</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Sechs</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sieben</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Acht</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Neun</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Zehn</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Bube</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>King</source>
        <translation>König</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>Pik</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Karo</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>verdeckt</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <translation>Reihe %1, Spalte %2: %3</translation>
    </message>
    <message>
        <source>Card %1: %2</source>
        <translation>Karte %1: %2</translation>
    </message>
    <message>
        <source>Deck: empty</source>
        <translation>Stapel: leer</translation>
    </message>
    <message>
        <source>Deck: 1 card</source>
        <translation>Stapel: 1 Karte</translation>
    </message>
    <message>
        <source>Deck: %1 cards</source>
        <translation>Stapel: %1 Karten</translation>
    </message>
    <message>
        <source>%1, %2 showing</source>
        <translation>%1, offen: %2</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>Deal cards from the deck one by one, creating the best possible poker hands on the five rows and columns of a 5 x 5 grid.</source>
        <translation>Legen Sie die Karten des Stapels einzeln in ein 5 x 5-Raster und bilden Sie in den fünf Reihen und Spalten die besten Pokerblätter.</translation>
    </message>
    <message>
        <source>The game starts with twenty-five cards dealt to a 5 x 5 grid.  Rearrange the cards within the grid to make the best poker hands in the five rows and five columns.</source>
        <translation>Fünfundzwanzig Karten liegen in einem 5 x 5-Raster.  Ordnen Sie sie so um, dass die fünf Reihen und fünf Spalten die besten Pokerblätter ergeben.</translation>
    </message>
    <message>
        <source>This game is a mixture of the best elements of Poker Squares and Poker Shuffle, requiring a bit of the skills and strategy of each.</source>
        <translation>Das Beste aus Poker Squares und Poker Shuffle in einem Spiel: Es verlangt etwas vom Geschick und von der Strategie beider.</translation>
    </message>
    <message>
        <source>A poker version of the classic &apos;fifteen puzzle&apos; game, where cards are moved in a 5 x 5 grid, using a single open space, in order to create poker hands.  As hands are created, they are cashed in.</source>
        <translation>Das klassische Schiebepuzzle als Pokerspiel: Karten werden über ein freies Feld im 5 x 5-Raster verschoben, bis Pokerblätter entstehen.  Fertige Blätter werden eingelöst.</translation>
    </message>
    <message>
        <source>Cross Poker and Tetris, and this is what you get, a unique solitaire with intriguing card movement and strategy.</source>
        <translation>Poker trifft Tetris: eine einzigartige Patience mit raffinierten Kartenzügen und viel Strategie.</translation>
    </message>
    <message>
        <source>Think &apos;Video Poker Meets Solitaire&apos;, and you’ll have a pretty good concept of the idea behind this interesting two-deck poker patience.</source>
        <translation>„Videopoker trifft Patience“ – so lässt sich die Idee hinter dieser spannenden Poker-Patience mit zwei Kartenspielen gut beschreiben.</translation>
    </message>
    <message>
        <source>A version of the popular Poker Dice game played with cards instead of dice, using a short deck of 24 cards.</source>
        <translation>Das beliebte Pokerwürfeln, gespielt mit Karten statt Würfeln und einem kurzen Blatt aus 24 Karten.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source> (see tressalo --help)</source>
        <translation> (siehe tressalo --help)</translation>
    </message>
    <message>
        <source>unknown option </source>
        <translation>unbekannte Option </translation>
    </message>
    <message>
        <source> is given more than once</source>
        <translation> ist mehr als einmal angegeben</translation>
    </message>
    <message>
        <source>unexpected argument </source>
        <translation>unerwartetes Argument </translation>
    </message>
    <message>
        <source>unknown game </source>
        <translation>unbekanntes Spiel </translation>
    </message>
    <message>
        <source> after --game: give its name, such as &quot;%1&quot;, or its number from 0 to %2</source>
        <translation> nach --game: geben Sie seinen Namen an, etwa „%1“, oder seine Nummer von 0 bis %2</translation>
    </message>
    <message>
        <source>bad hand number </source>
        <translation>ungültige Rundennummer </translation>
    </message>
    <message>
        <source> after --deal: give a whole number from %1 to %2, but not -1 or -2</source>
        <translation> nach --deal: geben Sie eine ganze Zahl von %1 bis %2 an, aber nicht -1 oder -2</translation>
    </message>
    <message>
        <source>--deal needs --game, the game to deal it in</source>
        <translation>--deal braucht --game, das Spiel, in dem gegeben wird</translation>
    </message>
    <message>
        <source>Usage: tressalo [--game NAME|INDEX [--deal N]]
Seven one-player poker solitaire card games.

Without options the launcher opens, listing the games.

  --game NAME|INDEX      open this game&apos;s window straight away, as
                         Play does: its name in any case or its index
</source>
        <translation>Aufruf: tressalo [--game NAME|NUMMER [--deal N]]
Sieben Poker-Patiencen für einen Spieler.

Ohne Optionen öffnet sich die Spielauswahl mit der Liste der Spiele.

  --game NAME|NUMMER     das Fenster dieses Spiels sofort öffnen, wie
                         Spielen: sein Name (beliebig geschrieben) oder
                         seine Nummer
</translation>
    </message>
    <message>
        <source>  --deal N               deal hand number N as the game&apos;s first hand
                         instead of a random one: any whole number
                         but -1 and -2, as Select Hand deals
  -h, --help             print this help and exit
  -v, --version          print the version and exit

Settings and statistics: $XDG_CONFIG_HOME/Tressalo/Tressalo.INI
(~/.config/Tressalo/Tressalo.INI by default), or a Tressalo.INI put
beside the program for a portable copy.
</source>
        <translation>  --deal N               Runde Nummer N als erste Runde geben statt
                         einer zufälligen: jede ganze Zahl außer -1
                         und -2, wie bei Runde wählen
  -h, --help             diese Hilfe ausgeben und beenden
  -v, --version          die Version ausgeben und beenden

Einstellungen und Statistik: $XDG_CONFIG_HOME/Tressalo/Tressalo.INI
(vorgegeben ~/.config/Tressalo/Tressalo.INI) oder eine Tressalo.INI
neben dem Programm für eine portable Kopie.
</translation>
    </message>
    <message>
        <source>Licence GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Lizenz GPLv3+: GNU GPL Version 3 oder neuer &lt;https://gnu.org/licenses/gpl.html&gt;
Dies ist freie Software: Sie dürfen sie ändern und weitergeben.
Es gibt KEINE GARANTIE, soweit gesetzlich zulässig.</translation>
    </message>
</context>
<context>
    <name>Games</name>
    <message>
        <source>Are you sure you want to abandon this hand and deal a new one?</source>
        <translation>Wollen Sie diese Runde wirklich aufgeben und eine neue geben?</translation>
    </message>
    <message>
        <source>Are you sure you want to abandon this hand and exit this game?</source>
        <translation>Wollen Sie diese Runde wirklich aufgeben und das Spiel beenden?</translation>
    </message>
    <message>
        <source>The deck contains %1 card</source>
        <translation>Der Stapel enthält %1 Karte</translation>
    </message>
    <message>
        <source>The deck contains %1 cards</source>
        <translation>Der Stapel enthält %1 Karten</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Reihe %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>expected total %1</source>
        <translation>erwartet %1</translation>
    </message>
    <message>
        <source>Cards In Deck: %1</source>
        <translation>Karten im Stapel: %1</translation>
    </message>
    <message>
        <source>Nines</source>
        <translation>Neunen</translation>
    </message>
    <message>
        <source>Tens</source>
        <translation>Zehnen</translation>
    </message>
    <message>
        <source>Jacks</source>
        <translation>Buben</translation>
    </message>
    <message>
        <source>Queens</source>
        <translation>Damen</translation>
    </message>
    <message>
        <source>Kings</source>
        <translation>Könige</translation>
    </message>
    <message>
        <source>Aces</source>
        <translation>Asse</translation>
    </message>
    <message>
        <source>One Pair</source>
        <translation>Ein Paar</translation>
    </message>
    <message>
        <source>Two Pair</source>
        <translation>Zwei Paare</translation>
    </message>
    <message>
        <source>3 Of A Kind</source>
        <translation>Drilling</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full House</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Straße</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>Flush</translation>
    </message>
    <message>
        <source>4 Of A Kind</source>
        <translation>Vierling</translation>
    </message>
    <message>
        <source>Straight Flush</source>
        <translation>Straight Flush</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>Pik</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Karo</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>Score %1 to earn a bonus of %2 points.</source>
        <translation>Erzielen Sie %1 Punkte für einen Bonus von %2 Punkten.</translation>
    </message>
    <message>
        <source>You still need %1 points to make it!</source>
        <translation>Es fehlen noch %1 Punkte!</translation>
    </message>
    <message>
        <source>best %1</source>
        <translation>Bestwert %1</translation>
    </message>
</context>
<context>
    <name>HandScores</name>
    <message>
        <source>Hand #%1</source>
        <translation>Blatt %1</translation>
    </message>
</context>
<context>
    <name>Hands</name>
    <message>
        <source>Five Of A Kind</source>
        <translation>Fünfling</translation>
    </message>
    <message>
        <source>Royal Flush</source>
        <translation>Royal Flush</translation>
    </message>
    <message>
        <source>Straight Flush</source>
        <translation>Straight Flush</translation>
    </message>
    <message>
        <source>Four Of A Kind</source>
        <translation>Vierling</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Straße</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full House</translation>
    </message>
    <message>
        <source>Three Of A Kind</source>
        <translation>Drilling</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>Flush</translation>
    </message>
    <message>
        <source>Two Pair</source>
        <translation>Zwei Paare</translation>
    </message>
    <message>
        <source>One Pair</source>
        <translation>Ein Paar</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nichts</translation>
    </message>
    <message>
        <source>English Scoring</source>
        <translation>Englische Wertung</translation>
    </message>
    <message>
        <source>American Scoring</source>
        <translation>Amerikanische Wertung</translation>
    </message>
    <message>
        <source>Wild Scoring</source>
        <translation>Wilde Wertung</translation>
    </message>
</context>
<context>
    <name>HoldHand</name>
    <message>
        <source>Discard</source>
        <translation>Ablegen</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Halten</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Another copy of Tressalo kept it locked; a hand may be missing from the history.</source>
        <translation>Eine andere Tressalo-Kopie hielt sie gesperrt; im Verlauf kann eine Runde fehlen.</translation>
    </message>
    <message>
        <source>Hands are not added to the history until Tressalo is started again.</source>
        <translation>Bis zum nächsten Start von Tressalo werden keine Runden in den Verlauf aufgenommen.</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The system says: %1</source>
        <translation>Das System meldet: %1</translation>
    </message>
    <message>
        <source>SQLite says: %1</source>
        <translation>SQLite meldet: %1</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>The disk quota is used up.</source>
        <translation>Das Speicherkontingent ist erschöpft.</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>Der Datenträger ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>The folder is read-only.</source>
        <translation>Der Ordner ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>Der Ordner existiert nicht.</translation>
    </message>
    <message>
        <source>Settings and statistics cannot be kept: there is no folder of your own for Tressalo.INI (HOME is not set).</source>
        <translation>Einstellungen und Statistik können nicht gespeichert werden: Es gibt keinen eigenen Ordner für Tressalo.INI (HOME ist nicht gesetzt).</translation>
    </message>
    <message>
        <source>The program runs with its defaults.</source>
        <translation>Das Programm läuft mit seinen Voreinstellungen.</translation>
    </message>
    <message>
        <source>The file cannot be read, so it is left as it is.</source>
        <translation>Die Datei kann nicht gelesen werden und bleibt daher unverändert.</translation>
    </message>
    <message>
        <source>It is not a regular file, so it is left as it is.</source>
        <translation>Sie ist keine gewöhnliche Datei und bleibt daher unverändert.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>Die Datei ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>It is larger than %1 MiB, so it is left as it is.</source>
        <translation>Sie ist größer als %1 MiB und bleibt daher unverändert.</translation>
    </message>
    <message>
        <source>Another copy of Tressalo, or another program, keeps the file locked.</source>
        <translation>Eine andere Tressalo-Kopie oder ein anderes Programm hält die Datei gesperrt.</translation>
    </message>
    <message>
        <source>Unable to read the history of hands in %1: the file is damaged, or it is no history.
It was moved to %2, and a new history was started.</source>
        <translation>Der Verlauf der Runden in %1 kann nicht gelesen werden: Die Datei ist beschädigt oder kein Verlauf.
Sie wurde nach %2 verschoben, und ein neuer Verlauf wurde begonnen.</translation>
    </message>
</context>
<context>
    <name>TAboutBoxForm</name>
    <message>
        <source>24-bit true color</source>
        <translation>24 Bit Echtfarben</translation>
    </message>
    <message>
        <source>16-bit high color</source>
        <translation>16 Bit High Color</translation>
    </message>
    <message>
        <source>256 colors</source>
        <translation>256 Farben</translation>
    </message>
    <message>
        <source>16 colors</source>
        <translation>16 Farben</translation>
    </message>
    <message>
        <source>Monochrome</source>
        <translation>Monochrom</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Version ?</source>
        <translation>Version ?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Version %1, %2</source>
        <translation>Version %1, %2</translation>
    </message>
    <message>
        <source>Debug Information:</source>
        <translation>Informationen zur Fehlersuche:</translation>
    </message>
    <message>
        <source> Screen Resolution: %1 x %2</source>
        <translation> Bildschirmauflösung: %1 x %2</translation>
    </message>
    <message>
        <source> Color Depth: </source>
        <translation> Farbtiefe: </translation>
    </message>
    <message>
        <source> Font Size: </source>
        <translation> Schriftgröße: </translation>
    </message>
</context>
<context>
    <name>TCashInForm</name>
    <message>
        <source>Cash in %1: %2 points</source>
        <translation>%1 einlösen: %2 Punkte</translation>
    </message>
</context>
<context>
    <name>TCashInPanel</name>
    <message>
        <source>Cash In</source>
        <translation>Einlösen</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Reihe %1</translation>
    </message>
    <message>
        <source>Col %1</source>
        <translation>Sp. %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>TGameForm</name>
    <message>
        <source>Deal a new hand</source>
        <translation>Eine neue Runde geben</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>View statistics</source>
        <translation>Statistik anzeigen</translation>
    </message>
    <message>
        <source>Set game options</source>
        <translation>Spieloptionen einstellen</translation>
    </message>
    <message>
        <source>Exit this game</source>
        <translation>Dieses Spiel beenden</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;New Hand</source>
        <translation>&amp;Neue Runde</translation>
    </message>
    <message>
        <source>&amp;Redeal Hand</source>
        <translation>Runde &amp;wiederholen</translation>
    </message>
    <message>
        <source>Redeal the same hand</source>
        <translation>Dieselbe Runde noch einmal geben</translation>
    </message>
    <message>
        <source>&amp;Select Hand...</source>
        <translation>Runde w&amp;ählen...</translation>
    </message>
    <message>
        <source>Select a hand number</source>
        <translation>Eine Rundennummer wählen</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>Suggest a move</source>
        <translation>Einen Zug vorschlagen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>%1 [Hand Number %2]</source>
        <translation>%1 [Runde Nr. %2]</translation>
    </message>
    <message>
        <source>Hand number %1</source>
        <translation>Runde Nr. %1</translation>
    </message>
    <message>
        <source>Total score %1</source>
        <translation>Gesamtpunktzahl %1</translation>
    </message>
    <message>
        <source>Hand over, final score %1</source>
        <translation>Runde beendet, Endstand %1</translation>
    </message>
</context>
<context>
    <name>THelpViewerForm</name>
    <message>
        <source>%1 Help - %2</source>
        <translation>%1 Hilfe – %2</translation>
    </message>
    <message>
        <source>The help file %1 cannot be opened.
Help is not available.</source>
        <translation>Die Hilfedatei %1 kann nicht geöffnet werden.
Die Hilfe ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Blatt</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>American</source>
        <translation>Amerikanisch</translation>
    </message>
    <message>
        <source>Wild (&amp;times; card total)</source>
        <translation>Wild (&amp;times; Kartensumme)</translation>
    </message>
</context>
<context>
    <name>THistoryChart</name>
    <message>
        <source>hands in the order played</source>
        <translation>Runden in gespielter Reihenfolge</translation>
    </message>
    <message>
        <source>Best %1</source>
        <translation>Bestwert %1</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Average of the last %1 hands</source>
        <translation>Durchschnitt der letzten %1 Runden</translation>
    </message>
</context>
<context>
    <name>THistoryModel</name>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>American</source>
        <translation>Amerikanisch</translation>
    </message>
    <message>
        <source>Wild</source>
        <translation>Wild</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Aufgegeben</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Hand Number</source>
        <translation>Runde Nr.</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Wertung</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Züge</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Beendet am</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
</context>
<context>
    <name>THistoryWindow</name>
    <message>
        <source>%1 - History</source>
        <translation>%1 – Verlauf</translation>
    </message>
    <message>
        <source>&amp;Game:</source>
        <translation>&amp;Spiel:</translation>
    </message>
    <message>
        <source>&amp;Scoring:</source>
        <translation>&amp;Wertung:</translation>
    </message>
    <message>
        <source>All scoring systems</source>
        <translation>Alle Wertungen</translation>
    </message>
    <message>
        <source>&amp;Play This Deal</source>
        <translation>Diese Runde s&amp;pielen</translation>
    </message>
    <message>
        <source>Deal this hand number again under its scoring system (the scoring system saved in the options stays)</source>
        <translation>Diese Rundennummer noch einmal mit ihrer Wertung geben (die in den Optionen gespeicherte Wertung bleibt)</translation>
    </message>
    <message>
        <source>&amp;Export to CSV...</source>
        <translation>Als CSV &amp;exportieren...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Als CSV exportieren</translation>
    </message>
    <message>
        <source>Tressalo history.csv</source>
        <translation>Tressalo-Verlauf.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>All games</source>
        <translation>Alle Spiele</translation>
    </message>
    <message>
        <source>1 hand</source>
        <translation>1 Runde</translation>
    </message>
    <message>
        <source>%L1 hands</source>
        <translation>%L1 Runden</translation>
    </message>
    <message>
        <source>Choose a game to see its totals in a chart.</source>
        <translation>Wählen Sie ein Spiel, um seine Ergebnisse als Diagramm zu sehen.</translation>
    </message>
    <message>
        <source>No hands of %1 here yet.</source>
        <translation>Noch keine Runden von %1.</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>TOptionsDialogForm</name>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Card Size</source>
        <translation>Kartengröße</translation>
    </message>
    <message>
        <source>Small Cards (45 x 63)</source>
        <translation>Klein (45 x 63)</translation>
    </message>
    <message>
        <source>Large Cards (72 x 100)</source>
        <translation>Groß (72 x 100)</translation>
    </message>
    <message>
        <source>Fit to Window</source>
        <translation>An Fenster anpassen</translation>
    </message>
    <message>
        <source>Scoring System</source>
        <translation>Wertung</translation>
    </message>
    <message>
        <source>Wild</source>
        <translation>Wild</translation>
    </message>
    <message>
        <source>American</source>
        <translation>Amerika</translation>
    </message>
    <message>
        <source>English</source>
        <translation>England</translation>
    </message>
    <message>
        <source>Explain ...</source>
        <translation>Info ...</translation>
    </message>
    <message>
        <source>Sound Options</source>
        <translation>Klänge</translation>
    </message>
    <message>
        <source>Sound Enabled</source>
        <translation>Klänge an</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Mischen</translation>
    </message>
    <message>
        <source>Card Up</source>
        <translation>Karte auf</translation>
    </message>
    <message>
        <source>Card Down</source>
        <translation>Karte ab</translation>
    </message>
    <message>
        <source>Cash In</source>
        <translation>Einlösen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Play this sound</source>
        <translation>Diesen Klang abspielen</translation>
    </message>
    <message>
        <source>Sample Background</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>Solid Color</source>
        <translation>Einfarbig</translation>
    </message>
    <message>
        <source>Edit ...</source>
        <translation>Ändern ...</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Browse ...</source>
        <translation>Suchen ...</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp);;Other pictures (%1)</source>
        <translation>Bitmaps (*.bmp);;Andere Bilder (%1)</translation>
    </message>
    <message>
        <source>Play the %1 sound</source>
        <translation>Klang „%1“ abspielen</translation>
    </message>
</context>
<context>
    <name>TPokerHoldemForm</name>
    <message>
        <source>Deal</source>
        <translation>Geben</translation>
    </message>
    <message>
        <source>Cash In</source>
        <translation>Einlösen</translation>
    </message>
    <message>
        <source>Hand:</source>
        <translation>Blatt:</translation>
    </message>
    <message>
        <source>Card Total:</source>
        <translation>Summe:</translation>
    </message>
    <message>
        <source>Hand Score:</source>
        <translation>Punkte:</translation>
    </message>
</context>
<context>
    <name>TPokerMainForm</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Optionen...</translation>
    </message>
    <message>
        <source>Statistics...</source>
        <translation>Statistik...</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Verlauf...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>Visit Brenvik On The Web</source>
        <translation>Brenvik im Web besuchen</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regeln</translation>
    </message>
    <message>
        <source>Games Played:</source>
        <translation>Gespielt:</translation>
    </message>
    <message>
        <source>Average Score:</source>
        <translation>Durchschnitt:</translation>
    </message>
    <message>
        <source>Best Score:</source>
        <translation>Bestwert:</translation>
    </message>
    <message>
        <source>Tressalo: seven poker solitaires</source>
        <translation>Tressalo: sieben Poker-Patiencen</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>A game of %1 in play</source>
        <translation>Eine laufende Partie %1</translation>
    </message>
</context>
<context>
    <name>TPokerShuffleForm</name>
    <message>
        <source>Par %1</source>
        <translation>Par %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Select a specific hand number</source>
        <translation>Eine bestimmte Rundennummer wählen</translation>
    </message>
</context>
<context>
    <name>TPokerSquaresForm</name>
    <message>
        <source>
Hint: row %1, column %2, expected final score %3</source>
        <translation>
Tipp: Reihe %1, Spalte %2, erwartetes Endergebnis %3</translation>
    </message>
</context>
<context>
    <name>TPokerYachtForm</name>
    <message>
        <source>Deal</source>
        <translation>Geben</translation>
    </message>
    <message>
        <source>Sub-Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Total Score</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>%1: scored %2 points</source>
        <translation>%1: %2 Punkte erzielt</translation>
    </message>
    <message>
        <source>Score %1: %2 points</source>
        <translation>Als %1 werten: %2 Punkte</translation>
    </message>
</context>
<context>
    <name>TScoreSheetPanel</name>
    <message>
        <source>Hand</source>
        <translation>Blatt</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Total Score:</source>
        <translation>Gesamt:</translation>
    </message>
    <message>
        <source>Scoring Mode - Click To Toggle</source>
        <translation>Wertung – zum Wechseln klicken</translation>
    </message>
</context>
<context>
    <name>TSelectHandForm</name>
    <message>
        <source>Select Hand</source>
        <translation>Runde wählen</translation>
    </message>
    <message>
        <source>Hand Number:</source>
        <translation>Rundennummer:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TStatsDialogForm</name>
    <message>
        <source>%1 - Statistics</source>
        <translation>%1 – Statistik</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Schnitt</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Bestwert</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Verlauf...</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the statistics?</source>
        <translation>Wollen Sie die Statistik wirklich löschen?</translation>
    </message>
    <message>
        <source>Do you also want to clear the history of hands?</source>
        <translation>Wollen Sie auch den Verlauf der Runden löschen?</translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>SEVEN POKER SOLITAIRES</source>
        <translation>SIEBEN POKER-PATIENCEN</translation>
    </message>
</context>
<context>
    <name>Wallpapers</name>
    <message>
        <source>Burlap</source>
        <translation>Sackleinen</translation>
    </message>
    <message>
        <source>Chalk</source>
        <translation>Kreide</translation>
    </message>
    <message>
        <source>Sandpaper</source>
        <translation>Sandpapier</translation>
    </message>
    <message>
        <source>Red Clown</source>
        <translation>Roter Clown</translation>
    </message>
    <message>
        <source>Pine Panels</source>
        <translation>Kiefernholz</translation>
    </message>
    <message>
        <source>Gray Fleck</source>
        <translation>Graue Flecken</translation>
    </message>
    <message>
        <source>Cracked Earth</source>
        <translation>Rissige Erde</translation>
    </message>
    <message>
        <source>Brown Tile</source>
        <translation>Braune Fliesen</translation>
    </message>
    <message>
        <source>Clouds</source>
        <translation>Wolken</translation>
    </message>
    <message>
        <source>Blue Speckles</source>
        <translation>Blaue Sprenkel</translation>
    </message>
    <message>
        <source>Green Speckles</source>
        <translation>Grüne Sprenkel</translation>
    </message>
    <message>
        <source>Rocks</source>
        <translation>Felsen</translation>
    </message>
</context>
</TS>
