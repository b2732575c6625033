<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Application</name>
    <message>
        <source>No web browser could be started to show the page.

Its address, to copy into a browser:
</source>
        <translation>Aucun navigateur web n’a pu être lancé pour afficher la page.

Son adresse, à copier dans un navigateur :
</translation>
    </message>
</context>
<context>
    <name>Cards</name>
    <message>
        <source>held</source>
        <translation>gardée</translation>
    </message>
    <message>
        <source>to be discarded</source>
        <translation>à défausser</translation>
    </message>
    <message>
        <source>Hold card %1: %2</source>
        <translation>Garder la carte %1 : %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>As</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Deux</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Trois</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Quatre</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinq</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Six</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sept</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Huit</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Neuf</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Dix</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Valet</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Roi</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>trèfle</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>pique</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>carreau</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>cœur</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>face cachée</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3</source>
        <translation>Rangée %1, colonne %2 : %3</translation>
    </message>
    <message>
        <source>Card %1: %2</source>
        <translation>Carte %1 : %2</translation>
    </message>
    <message>
        <source>Deck: empty</source>
        <translation>Paquet : vide</translation>
    </message>
    <message>
        <source>Deck: 1 card</source>
        <translation>Paquet : 1 carte</translation>
    </message>
    <message>
        <source>Deck: %1 cards</source>
        <translation>Paquet : %1 cartes</translation>
    </message>
    <message>
        <source>%1, %2 showing</source>
        <translation>%1, %2 visible</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>Deal cards from the deck one by one, creating the best possible poker hands on the five rows and columns of a 5 x 5 grid.</source>
        <translation>Placez les cartes du talon une à une sur une grille de 5 x 5 pour former les meilleures mains de poker sur ses cinq lignes et cinq colonnes.</translation>
    </message>
    <message>
        <source>The game starts with twenty-five cards dealt to a 5 x 5 grid.  Rearrange the cards within the grid to make the best poker hands in the five rows and five columns.</source>
        <translation>Vingt-cinq cartes sont distribuées sur une grille de 5 x 5.  Réarrangez-les pour former les meilleures mains de poker sur les cinq lignes et les cinq colonnes.</translation>
    </message>
    <message>
        <source>This game is a mixture of the best elements of Poker Squares and Poker Shuffle, requiring a bit of the skills and strategy of each.</source>
        <translation>Ce jeu réunit le meilleur de Poker Squares et de Poker Shuffle, et demande un peu de l’habileté et de la stratégie de chacun.</translation>
    </message>
    <message>
        <source>A poker version of the classic &apos;fifteen puzzle&apos; game, where cards are moved in a 5 x 5 grid, using a single open space, in order to create poker hands.  As hands are created, they are cashed in.</source>
        <translation>Le célèbre taquin en version poker : les cartes glissent dans une grille de 5 x 5 par une seule case libre pour former des mains.  Chaque main formée est encaissée.</translation>
    </message>
    <message>
        <source>Cross Poker and Tetris, and this is what you get, a unique solitaire with intriguing card movement and strategy.</source>
        <translation>Croisez le poker et Tetris et vous obtenez une réussite unique, aux déplacements de cartes et à la stratégie captivants.</translation>
    </message>
    <message>
        <source>Think &apos;Video Poker Meets Solitaire&apos;, and you’ll have a pretty good concept of the idea behind this interesting two-deck poker patience.</source>
        <translation>Imaginez « le vidéo poker rencontre la réussite » et vous aurez une bonne idée de cette passionnante patience de poker à deux jeux.</translation>
    </message>
    <message>
        <source>A version of the popular Poker Dice game played with cards instead of dice, using a short deck of 24 cards.</source>
        <translation>Le populaire poker d’as, joué avec des cartes au lieu de dés et un jeu court de 24 cartes.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source> (see tressalo --help)</source>
        <translation> (voir tressalo --help)</translation>
    </message>
    <message>
        <source>unknown option </source>
        <translation>option inconnue </translation>
    </message>
    <message>
        <source> is given more than once</source>
        <translation> est donnée plus d’une fois</translation>
    </message>
    <message>
        <source>unexpected argument </source>
        <translation>argument inattendu </translation>
    </message>
    <message>
        <source>unknown game </source>
        <translation>jeu inconnu </translation>
    </message>
    <message>
        <source> after --game: give its name, such as &quot;%1&quot;, or its number from 0 to %2</source>
        <translation> après --game : donnez son nom, par exemple « %1 », ou son numéro de 0 à %2</translation>
    </message>
    <message>
        <source>bad hand number </source>
        <translation>numéro de donne incorrect </translation>
    </message>
    <message>
        <source> after --deal: give a whole number from %1 to %2, but not -1 or -2</source>
        <translation> après --deal : donnez un nombre entier de %1 à %2, sauf -1 et -2</translation>
    </message>
    <message>
        <source>--deal needs --game, the game to deal it in</source>
        <translation>--deal demande --game, le jeu dans lequel donner</translation>
    </message>
    <message>
        <source>Usage: tressalo [--game NAME|INDEX [--deal N]]
Seven one-player poker solitaire card games.

Without options the launcher opens, listing the games.

  --game NAME|INDEX      open this game&apos;s window straight away, as
                         Play does: its name in any case or its index
</source>
        <translation>Usage : tressalo [--game NOM|NUMÉRO [--deal N]]
Sept réussites de poker pour un joueur.

Sans option, le lanceur s’ouvre avec la liste des jeux.

  --game NOM|NUMÉRO      ouvrir tout de suite la fenêtre de ce jeu, comme
                         Jouer : son nom (casse indifférente) ou son numéro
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
        <translation>  --deal N               donner la donne numéro N en premier au lieu
                         d’une donne au hasard : tout nombre entier sauf
                         -1 et -2, comme Choisir une donne
  -h, --help             afficher cette aide et quitter
  -v, --version          afficher la version et quitter

Réglages et statistiques : $XDG_CONFIG_HOME/Tressalo/Tressalo.INI
(~/.config/Tressalo/Tressalo.INI par défaut), ou un Tressalo.INI placé
à côté du programme pour une copie portable.
</translation>
    </message>
    <message>
        <source>Licence GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Licence GPLv3+ : GNU GPL version 3 ou ultérieure &lt;https://gnu.org/licenses/gpl.html&gt;
Ceci est un logiciel libre : vous pouvez le modifier et le redistribuer.
Il n’y a AUCUNE GARANTIE, dans la mesure permise par la loi.</translation>
    </message>
</context>
<context>
    <name>Games</name>
    <message>
        <source>Are you sure you want to abandon this hand and deal a new one?</source>
        <translation>Voulez-vous vraiment abandonner cette donne et en commencer une nouvelle ?</translation>
    </message>
    <message>
        <source>Are you sure you want to abandon this hand and exit this game?</source>
        <translation>Voulez-vous vraiment abandonner cette donne et quitter ce jeu ?</translation>
    </message>
    <message>
        <source>The deck contains %1 card</source>
        <translation>Le talon contient %1 carte</translation>
    </message>
    <message>
        <source>The deck contains %1 cards</source>
        <translation>Le talon contient %1 cartes</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Ligne %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <source>expected total %1</source>
        <translation>total attendu %1</translation>
    </message>
    <message>
        <source>Cards In Deck: %1</source>
        <translation>Cartes au talon : %1</translation>
    </message>
    <message>
        <source>Nines</source>
        <translation>Neufs</translation>
    </message>
    <message>
        <source>Tens</source>
        <translation>Dix</translation>
    </message>
    <message>
        <source>Jacks</source>
        <translation>Valets</translation>
    </message>
    <message>
        <source>Queens</source>
        <translation>Dames</translation>
    </message>
    <message>
        <source>Kings</source>
        <translation>Rois</translation>
    </message>
    <message>
        <source>Aces</source>
        <translation>As</translation>
    </message>
    <message>
        <source>One Pair</source>
        <translation>Paire</translation>
    </message>
    <message>
        <source>Two Pair</source>
        <translation>Deux paires</translation>
    </message>
    <message>
        <source>3 Of A Kind</source>
        <translation>Brelan</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Quinte</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>4 Of A Kind</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Straight Flush</source>
        <translation>Quinte flush</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>Trèfles</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>Piques</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Carreaux</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Cœurs</translation>
    </message>
    <message>
        <source>Score %1 to earn a bonus of %2 points.</source>
        <translation>Marquez %1 points pour gagner un bonus de %2 points.</translation>
    </message>
    <message>
        <source>You still need %1 points to make it!</source>
        <translation>Il vous manque encore %1 points !</translation>
    </message>
    <message>
        <source>best %1</source>
        <translation>meilleur %1</translation>
    </message>
</context>
<context>
    <name>HandScores</name>
    <message>
        <source>Hand #%1</source>
        <translation>Main %1</translation>
    </message>
</context>
<context>
    <name>Hands</name>
    <message>
        <source>Five Of A Kind</source>
        <translation>Quintuple</translation>
    </message>
    <message>
        <source>Royal Flush</source>
        <translation>Quinte flush royale</translation>
    </message>
    <message>
        <source>Straight Flush</source>
        <translation>Quinte flush</translation>
    </message>
    <message>
        <source>Four Of A Kind</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Quinte</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Three Of A Kind</source>
        <translation>Brelan</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Two Pair</source>
        <translation>Deux paires</translation>
    </message>
    <message>
        <source>One Pair</source>
        <translation>Paire</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Rien</translation>
    </message>
    <message>
        <source>English Scoring</source>
        <translation>Barème anglais</translation>
    </message>
    <message>
        <source>American Scoring</source>
        <translation>Barème américain</translation>
    </message>
    <message>
        <source>Wild Scoring</source>
        <translation>Barème sauvage</translation>
    </message>
</context>
<context>
    <name>HoldHand</name>
    <message>
        <source>Discard</source>
        <translation>Jeter</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Garder</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Another copy of Tressalo kept it locked; a hand may be missing from the history.</source>
        <translation>Une autre copie de Tressalo le gardait verrouillé ; une donne peut manquer dans l’historique.</translation>
    </message>
    <message>
        <source>Hands are not added to the history until Tressalo is started again.</source>
        <translation>Les donnes ne sont plus ajoutées à l’historique jusqu’au prochain démarrage de Tressalo.</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d’écrire dans %1</translation>
    </message>
    <message>
        <source>The system says: %1</source>
        <translation>Le système indique : %1</translation>
    </message>
    <message>
        <source>SQLite says: %1</source>
        <translation>SQLite indique : %1</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Le disque est plein.</translation>
    </message>
    <message>
        <source>The disk quota is used up.</source>
        <translation>Le quota disque est épuisé.</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>Le disque est en lecture seule.</translation>
    </message>
    <message>
        <source>The folder is read-only.</source>
        <translation>Le dossier est en lecture seule.</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>Le dossier n’existe pas.</translation>
    </message>
    <message>
        <source>Settings and statistics cannot be kept: there is no folder of your own for Tressalo.INI (HOME is not set).</source>
        <translation>Les réglages et statistiques ne peuvent pas être conservés : aucun dossier personnel pour Tressalo.INI (HOME n’est pas défini).</translation>
    </message>
    <message>
        <source>The program runs with its defaults.</source>
        <translation>Le programme utilise ses réglages par défaut.</translation>
    </message>
    <message>
        <source>The file cannot be read, so it is left as it is.</source>
        <translation>Le fichier ne peut pas être lu ; il est laissé tel quel.</translation>
    </message>
    <message>
        <source>It is not a regular file, so it is left as it is.</source>
        <translation>Ce n’est pas un fichier ordinaire ; il est laissé tel quel.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>Le fichier est en lecture seule.</translation>
    </message>
    <message>
        <source>It is larger than %1 MiB, so it is left as it is.</source>
        <translation>Il dépasse %1 Mio ; il est laissé tel quel.</translation>
    </message>
    <message>
        <source>Another copy of Tressalo, or another program, keeps the file locked.</source>
        <translation>Une autre copie de Tressalo, ou un autre programme, garde le fichier verrouillé.</translation>
    </message>
    <message>
        <source>Unable to read the history of hands in %1: the file is damaged, or it is no history.
It was moved to %2, and a new history was started.</source>
        <translation>Impossible de lire l’historique des donnes dans %1 : le fichier est endommagé, ou ce n’est pas un historique.
Il a été déplacé vers %2, et un nouvel historique a été commencé.</translation>
    </message>
</context>
<context>
    <name>TAboutBoxForm</name>
    <message>
        <source>24-bit true color</source>
        <translation>Couleurs vraies 24 bits</translation>
    </message>
    <message>
        <source>16-bit high color</source>
        <translation>Couleurs 16 bits</translation>
    </message>
    <message>
        <source>256 colors</source>
        <translation>256 couleurs</translation>
    </message>
    <message>
        <source>16 colors</source>
        <translation>16 couleurs</translation>
    </message>
    <message>
        <source>Monochrome</source>
        <translation>Monochrome</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnue</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Petite</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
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
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>Version %1, %2</source>
        <translation>Version %1, %2</translation>
    </message>
    <message>
        <source>Debug Information:</source>
        <translation>Informations de débogage :</translation>
    </message>
    <message>
        <source> Screen Resolution: %1 x %2</source>
        <translation> Résolution de l’écran : %1 x %2</translation>
    </message>
    <message>
        <source> Color Depth: </source>
        <translation> Profondeur de couleur : </translation>
    </message>
    <message>
        <source> Font Size: </source>
        <translation> Taille de police : </translation>
    </message>
</context>
<context>
    <name>TCashInForm</name>
    <message>
        <source>Cash in %1: %2 points</source>
        <translation>Encaisser %1 : %2 points</translation>
    </message>
</context>
<context>
    <name>TCashInPanel</name>
    <message>
        <source>Cash In</source>
        <translation>Encaisser</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Lig. %1</translation>
    </message>
    <message>
        <source>Col %1</source>
        <translation>Col. %1</translation>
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
        <translation>Nouvelle donne</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>View statistics</source>
        <translation>Voir les statistiques</translation>
    </message>
    <message>
        <source>Set game options</source>
        <translation>Régler les options</translation>
    </message>
    <message>
        <source>Exit this game</source>
        <translation>Quitter ce jeu</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;New Hand</source>
        <translation>&amp;Nouvelle donne</translation>
    </message>
    <message>
        <source>&amp;Redeal Hand</source>
        <translation>&amp;Redonner</translation>
    </message>
    <message>
        <source>Redeal the same hand</source>
        <translation>Redonner la même donne</translation>
    </message>
    <message>
        <source>&amp;Select Hand...</source>
        <translation>&amp;Choisir une donne...</translation>
    </message>
    <message>
        <source>Select a hand number</source>
        <translation>Choisir un numéro de donne</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>Suggest a move</source>
        <translation>Suggérer un coup</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>%1 [Hand Number %2]</source>
        <translation>%1 [Donne n° %2]</translation>
    </message>
    <message>
        <source>Hand number %1</source>
        <translation>Donne n° %1</translation>
    </message>
    <message>
        <source>Total score %1</source>
        <translation>Score total %1</translation>
    </message>
    <message>
        <source>Hand over, final score %1</source>
        <translation>Donne terminée, score final %1</translation>
    </message>
</context>
<context>
    <name>THelpViewerForm</name>
    <message>
        <source>%1 Help - %2</source>
        <translation>Aide de %1 – %2</translation>
    </message>
    <message>
        <source>The help file %1 cannot be opened.
Help is not available.</source>
        <translation>Le fichier d’aide %1 ne peut pas être ouvert.
L’aide n’est pas disponible.</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>American</source>
        <translation>Américain</translation>
    </message>
    <message>
        <source>Wild (&amp;times; card total)</source>
        <translation>Sauvage (&amp;times; total des cartes)</translation>
    </message>
</context>
<context>
    <name>THistoryChart</name>
    <message>
        <source>hands in the order played</source>
        <translation>donnes dans l’ordre joué</translation>
    </message>
    <message>
        <source>Best %1</source>
        <translation>Meilleur %1</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Average of the last %1 hands</source>
        <translation>Moyenne des %1 dernières donnes</translation>
    </message>
</context>
<context>
    <name>THistoryModel</name>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>American</source>
        <translation>Américain</translation>
    </message>
    <message>
        <source>Wild</source>
        <translation>Sauvage</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminée</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Abandonnée</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Hand Number</source>
        <translation>Donne n°</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Barème</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Coups</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
</context>
<context>
    <name>THistoryWindow</name>
    <message>
        <source>%1 - History</source>
        <translation>%1 – Historique</translation>
    </message>
    <message>
        <source>&amp;Game:</source>
        <translation>&amp;Jeu :</translation>
    </message>
    <message>
        <source>&amp;Scoring:</source>
        <translation>&amp;Barème :</translation>
    </message>
    <message>
        <source>All scoring systems</source>
        <translation>Tous les barèmes</translation>
    </message>
    <message>
        <source>&amp;Play This Deal</source>
        <translation>&amp;Jouer cette donne</translation>
    </message>
    <message>
        <source>Deal this hand number again under its scoring system (the scoring system saved in the options stays)</source>
        <translation>Redonner ce numéro de donne avec son barème (le barème enregistré dans les options reste le même)</translation>
    </message>
    <message>
        <source>&amp;Export to CSV...</source>
        <translation>&amp;Exporter en CSV...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>Tressalo history.csv</source>
        <translation>Historique Tressalo.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>All games</source>
        <translation>Tous les jeux</translation>
    </message>
    <message>
        <source>1 hand</source>
        <translation>1 donne</translation>
    </message>
    <message>
        <source>%L1 hands</source>
        <translation>%L1 donnes</translation>
    </message>
    <message>
        <source>Choose a game to see its totals in a chart.</source>
        <translation>Choisissez un jeu pour voir ses totaux dans un graphique.</translation>
    </message>
    <message>
        <source>No hands of %1 here yet.</source>
        <translation>Pas encore de donne de %1.</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d’écrire dans %1</translation>
    </message>
</context>
<context>
    <name>TOptionsDialogForm</name>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Card Size</source>
        <translation>Taille des cartes</translation>
    </message>
    <message>
        <source>Small Cards (45 x 63)</source>
        <translation>Petites (45 x 63)</translation>
    </message>
    <message>
        <source>Large Cards (72 x 100)</source>
        <translation>Grandes (72 x 100)</translation>
    </message>
    <message>
        <source>Fit to Window</source>
        <translation>Adapter à la fenêtre</translation>
    </message>
    <message>
        <source>Scoring System</source>
        <translation>Barème</translation>
    </message>
    <message>
        <source>Wild</source>
        <translation>Sauvage</translation>
    </message>
    <message>
        <source>American</source>
        <translation>Américain</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>Explain ...</source>
        <translation>Détails ...</translation>
    </message>
    <message>
        <source>Sound Options</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>Sound Enabled</source>
        <translation>Sons activés</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Mélange</translation>
    </message>
    <message>
        <source>Card Up</source>
        <translation>Prise</translation>
    </message>
    <message>
        <source>Card Down</source>
        <translation>Pose</translation>
    </message>
    <message>
        <source>Cash In</source>
        <translation>Encaisser</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Play this sound</source>
        <translation>Écouter ce son</translation>
    </message>
    <message>
        <source>Sample Background</source>
        <translation>Aperçu du fond</translation>
    </message>
    <message>
        <source>Solid Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Edit ...</source>
        <translation>Choisir ...</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Motif</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Browse ...</source>
        <translation>Ouvrir ...</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp);;Other pictures (%1)</source>
        <translation>Images BMP (*.bmp);;Autres images (%1)</translation>
    </message>
    <message>
        <source>Play the %1 sound</source>
        <translation>Écouter le son « %1 »</translation>
    </message>
</context>
<context>
    <name>TPokerHoldemForm</name>
    <message>
        <source>Deal</source>
        <translation>Donner</translation>
    </message>
    <message>
        <source>Cash In</source>
        <translation>Encaisser</translation>
    </message>
    <message>
        <source>Hand:</source>
        <translation>Main :</translation>
    </message>
    <message>
        <source>Card Total:</source>
        <translation>Cartes :</translation>
    </message>
    <message>
        <source>Hand Score:</source>
        <translation>Points :</translation>
    </message>
</context>
<context>
    <name>TPokerMainForm</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>Statistics...</source>
        <translation>Statistiques...</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Historique...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>Visit Brenvik On The Web</source>
        <translation>Visiter le site de Brenvik</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Règles</translation>
    </message>
    <message>
        <source>Games Played:</source>
        <translation>Parties :</translation>
    </message>
    <message>
        <source>Average Score:</source>
        <translation>Moyenne :</translation>
    </message>
    <message>
        <source>Best Score:</source>
        <translation>Record :</translation>
    </message>
    <message>
        <source>Tressalo: seven poker solitaires</source>
        <translation>Tressalo : sept réussites de poker</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Jeux</translation>
    </message>
    <message>
        <source>A game of %1 in play</source>
        <translation>Une partie de %1 en cours</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Select a specific hand number</source>
        <translation>Choisir un numéro de donne précis</translation>
    </message>
</context>
<context>
    <name>TPokerSquaresForm</name>
    <message>
        <source>
Hint: row %1, column %2, expected final score %3</source>
        <translation>
Indice : ligne %1, colonne %2, score final attendu %3</translation>
    </message>
</context>
<context>
    <name>TPokerYachtForm</name>
    <message>
        <source>Deal</source>
        <translation>Donner</translation>
    </message>
    <message>
        <source>Sub-Total</source>
        <translation>Sous-total</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Total Score</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>%1: scored %2 points</source>
        <translation>%1 : %2 points marqués</translation>
    </message>
    <message>
        <source>Score %1: %2 points</source>
        <translation>Marquer %1 : %2 points</translation>
    </message>
</context>
<context>
    <name>TScoreSheetPanel</name>
    <message>
        <source>Hand</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Total Score:</source>
        <translation>Total :</translation>
    </message>
    <message>
        <source>Scoring Mode - Click To Toggle</source>
        <translation>Barème – cliquer pour changer</translation>
    </message>
</context>
<context>
    <name>TSelectHandForm</name>
    <message>
        <source>Select Hand</source>
        <translation>Choisir une donne</translation>
    </message>
    <message>
        <source>Hand Number:</source>
        <translation>N° de donne :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TStatsDialogForm</name>
    <message>
        <source>%1 - Statistics</source>
        <translation>%1 – Statistiques</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Parties</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Historique...</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the statistics?</source>
        <translation>Voulez-vous vraiment effacer les statistiques ?</translation>
    </message>
    <message>
        <source>Do you also want to clear the history of hands?</source>
        <translation>Voulez-vous aussi effacer l’historique des donnes ?</translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>SEVEN POKER SOLITAIRES</source>
        <translation>SEPT RÉUSSITES DE POKER</translation>
    </message>
</context>
<context>
    <name>Wallpapers</name>
    <message>
        <source>Burlap</source>
        <translation>Toile de jute</translation>
    </message>
    <message>
        <source>Chalk</source>
        <translation>Craie</translation>
    </message>
    <message>
        <source>Sandpaper</source>
        <translation>Papier de verre</translation>
    </message>
    <message>
        <source>Red Clown</source>
        <translation>Clown rouge</translation>
    </message>
    <message>
        <source>Pine Panels</source>
        <translation>Lambris de pin</translation>
    </message>
    <message>
        <source>Gray Fleck</source>
        <translation>Moucheté gris</translation>
    </message>
    <message>
        <source>Cracked Earth</source>
        <translation>Terre craquelée</translation>
    </message>
    <message>
        <source>Brown Tile</source>
        <translation>Carrelage brun</translation>
    </message>
    <message>
        <source>Clouds</source>
        <translation>Nuages</translation>
    </message>
    <message>
        <source>Blue Speckles</source>
        <translation>Mouchetis bleu</translation>
    </message>
    <message>
        <source>Green Speckles</source>
        <translation>Mouchetis vert</translation>
    </message>
    <message>
        <source>Rocks</source>
        <translation>Rochers</translation>
    </message>
</context>
</TS>
