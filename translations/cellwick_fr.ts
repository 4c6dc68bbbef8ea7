<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Assistant</name>
    <message>
        <source>This puzzle has no solution.</source>
        <translation>Cette grille n’a pas de solution.</translation>
    </message>
    <message>
        <source>This puzzle has more than one solution.</source>
        <translation>Cette grille a plus d’une solution.</translation>
    </message>
    <message>
        <source>Cellwick could not tell in time whether this puzzle has one solution.</source>
        <translation>Cellwick n’a pas pu déterminer à temps si cette grille a une seule solution.</translation>
    </message>
    <message>
        <source>No mistakes so far.</source>
        <translation>Aucune erreur pour l’instant.</translation>
    </message>
    <message>
        <source>This puzzle has exactly one solution.</source>
        <translation>Cette grille a exactement une solution.</translation>
    </message>
    <message>
        <source>No step found with the techniques Cellwick knows.</source>
        <translation>Aucune étape trouvée avec les techniques que connaît Cellwick.</translation>
    </message>
    <message>
        <source>The puzzle is solved.</source>
        <translation>La grille est résolue.</translation>
    </message>
    <message>
        <source>The %1 in %2 is wrong.</source>
        <translation>Le %1 en %2 est faux.</translation>
    </message>
    <message>
        <source>In %1 the struck %2 belongs.</source>
        <translation>En %1, le %2 éliminé appartient à la case.</translation>
    </message>
    <message>
        <source>Play it anyway?</source>
        <translation>La jouer quand même&#x202f;?</translation>
    </message>
    <message>
        <source>The board has a mistake. Check, Ctrl+K, shows where.</source>
        <translation>La grille contient une erreur. Vérifier, Ctrl+K, montre où.</translation>
    </message>
    <message numerus="yes">
        <source>And %n more.</source>
        <extracomment>The cells with a mistake that the answer does not name; the board marks them all.</extracomment>
        <translation>
            <numerusform>Et %n de plus.</numerusform>
            <numerusform>Et %n de plus.</numerusform>
        </translation>
    </message>
    <message>
        <source>The board has a mistake: Check (Ctrl+K) shows where.</source>
        <translation>La grille contient une erreur&#xa0;: Vérifier (Ctrl+K) montre où.</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>1 second</source>
        <translation>1 seconde</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minute</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>%1, hidden</source>
        <translation>%1, masquée</translation>
    </message>
    <message>
        <source>%1, %2, given</source>
        <translation>%1, %2, donné</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation>%1, vide</translation>
    </message>
    <message>
        <source>Hidden while paused</source>
        <translation>Masqué pendant la pause</translation>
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
        <source>Box %1</source>
        <translation>Bloc %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Saisie</translation>
    </message>
    <message>
        <source>Playing, %1</source>
        <translation>En jeu, %1</translation>
    </message>
    <message>
        <source>Paused, %1</source>
        <translation>En pause, %1</translation>
    </message>
    <message>
        <source>Complete, %1</source>
        <translation>Terminée, %1</translation>
    </message>
    <message>
        <source>No mode</source>
        <translation>Aucun mode</translation>
    </message>
    <message>
        <source>%1 is not placed yet</source>
        <translation>Le %1 n’est pas encore placé</translation>
    </message>
    <message>
        <source>%1 is placed once</source>
        <translation>Le %1 est placé une fois</translation>
    </message>
    <message numerus="yes">
        <source>%1 is placed %n times</source>
        <translation>
            <numerusform>Le %1 est placé %n fois</numerusform>
            <numerusform>Le %1 est placé %n fois</numerusform>
        </translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>En jeu</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Terminée</translation>
    </message>
    <message>
        <source>%1 is already here</source>
        <translation>le %1 est déjà ici</translation>
    </message>
    <message>
        <source>%1 is already in this row</source>
        <translation>le %1 est déjà dans cette ligne</translation>
    </message>
    <message>
        <source>%1 is already in this column</source>
        <translation>le %1 est déjà dans cette colonne</translation>
    </message>
    <message>
        <source>%1 is already in this box</source>
        <translation>le %1 est déjà dans ce bloc</translation>
    </message>
    <message>
        <source>%1 is struck here</source>
        <translation>le %1 est éliminé ici</translation>
    </message>
    <message>
        <source>paused, press F5 to play on</source>
        <translation>en pause, appuyez sur F5 pour reprendre</translation>
    </message>
    <message>
        <source>the puzzle is complete</source>
        <translation>la grille est terminée</translation>
    </message>
    <message>
        <source>the board takes no moves now</source>
        <translation>la grille n’accepte aucun coup pour l’instant</translation>
    </message>
    <message>
        <source>Unchanged, %1</source>
        <translation>Inchangé, %1</translation>
    </message>
    <message>
        <source>candidates are struck in play</source>
        <translation>les candidats s’éliminent en jeu</translation>
    </message>
    <message>
        <source>the cell holds a digit</source>
        <translation>la case contient un chiffre</translation>
    </message>
    <message>
        <source>givens stay in play</source>
        <translation>les chiffres donnés restent en jeu</translation>
    </message>
    <message>
        <source>the cell is empty</source>
        <translation>la case est vide</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>la ligne %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>la colonne %1</translation>
    </message>
    <message>
        <source>box %1</source>
        <translation>le bloc %1</translation>
    </message>
    <message>
        <source>, marked wrong</source>
        <translation>, marqué faux</translation>
    </message>
    <message>
        <source>, a struck candidate belongs here</source>
        <translation>, un candidat éliminé appartient ici</translation>
    </message>
    <message>
        <source>, in the hint</source>
        <translation>, dans l’indice</translation>
    </message>
    <message>
        <source>, no place left for %1 in %2</source>
        <translation>, plus de place pour %1 dans %2</translation>
    </message>
    <message>
        <source>, highlighted</source>
        <translation>, mise en évidence</translation>
    </message>
    <message>
        <source>, no candidates</source>
        <translation>, aucun candidat</translation>
    </message>
    <message>
        <source>, candidates %1</source>
        <translation>, candidats %1</translation>
    </message>
    <message>
        <source>, allows no digit</source>
        <translation>, n’admet aucun chiffre</translation>
    </message>
    <message>
        <source>, allows %1</source>
        <translation>, admet %1</translation>
    </message>
    <message>
        <source>%1 given</source>
        <translation>%1 donné</translation>
    </message>
    <message>
        <source>%1 marked wrong</source>
        <translation>%1 marqué faux</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>, the struck %1 belongs here</source>
        <translation>, le %1 éliminé appartient ici</translation>
    </message>
    <message>
        <source>, where the hint looks</source>
        <translation>, là où l’indice regarde</translation>
    </message>
    <message>
        <source>, in the hint for %1</source>
        <translation>, dans l’indice pour le %1</translation>
    </message>
    <message>
        <source>Edge of the board</source>
        <translation>Bord de la grille</translation>
    </message>
    <message>
        <source>No marked cell</source>
        <translation>Aucune case marquée</translation>
    </message>
    <message>
        <source>, %1 in the chain</source>
        <translation>, %1 dans la chaîne</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rose</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>there is no such colour</source>
        <translation>cette couleur n’existe pas</translation>
    </message>
    <message>
        <source>candidates are coloured in play</source>
        <translation>les candidats se colorient en jeu</translation>
    </message>
    <message>
        <source>no cell or candidate is coloured</source>
        <translation>aucune case ni aucun candidat n’est colorié</translation>
    </message>
    <message>
        <source>savepoints are taken in play</source>
        <translation>les points de sauvegarde se prennent en jeu</translation>
    </message>
    <message>
        <source>savepoint %1 was taken of other givens</source>
        <translation>le point de sauvegarde %1 a été pris sur d’autres chiffres donnés</translation>
    </message>
    <message>
        <source>a board keeps at most %1 savepoints</source>
        <translation>une grille garde au plus %1 points de sauvegarde</translation>
    </message>
    <message>
        <source>savepoints are numbered up to %1</source>
        <translation>les points de sauvegarde sont numérotés jusqu’à %1</translation>
    </message>
    <message>
        <source>there is no such savepoint</source>
        <translation>ce point de sauvegarde n’existe pas</translation>
    </message>
    <message>
        <source>the board is as it was at savepoint %1</source>
        <translation>la grille est telle qu’au point de sauvegarde %1</translation>
    </message>
    <message>
        <source>, coloured %1</source>
        <translation>, coloriée en %1</translation>
    </message>
    <message>
        <source>, %1 coloured %2</source>
        <translation>, %1 colorié en %2</translation>
    </message>
</context>
<context>
    <name>BoardPrinter</name>
    <message>
        <source>no output file was chosen.</source>
        <translation>aucun fichier de sortie n’a été choisi.</translation>
    </message>
    <message>
        <source>the file &quot;%1&quot; cannot be written (%2).</source>
        <translation>le fichier «&#xa0;%1&#xa0;» ne peut pas être écrit (%2).</translation>
    </message>
    <message>
        <source>the file &quot;%1&quot; could not be opened for printing.</source>
        <translation>le fichier «&#xa0;%1&#xa0;» n’a pas pu être ouvert pour l’impression.</translation>
    </message>
    <message>
        <source>no printer is available.</source>
        <translation>aucune imprimante n’est disponible.</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; could not start a print job.</source>
        <translation>l’imprimante «&#xa0;%1&#xa0;» n’a pas pu lancer de travail d’impression.</translation>
    </message>
    <message>
        <source>Cellwick could not print the board: %1</source>
        <translation>Cellwick n’a pas pu imprimer la grille&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cellwick board</source>
        <translation>Grille Cellwick</translation>
    </message>
    <message>
        <source>the page could not be finished.</source>
        <translation>la page n’a pas pu être terminée.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>
Cellwick
Revision 1.00
</source>
        <translation>
Cellwick
Version 1.00
</translation>
    </message>
    <message>
        <source>About Cellwick</source>
        <translation>À propos de Cellwick</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>
A bookkeeper for
Sudoku solvers

Made by the
Cellwick developers,
free software under
the MIT licence

Help is in
the Help menu
</source>
        <extracomment>Each line must fit the box&apos;s narrow pane.</extracomment>
        <translation>
Le carnet de bord
des joueurs de Sudoku

Réalisé par les
développeurs de Cellwick,
logiciel libre sous
licence MIT

L’aide est
dans le menu Aide
</translation>
    </message>
</context>
<context>
    <name>CBoardWnd</name>
    <message>
        <source>row %1, column %2</source>
        <translation>la case ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>The board&apos;s mode is %1, which is none of 0 (setup), 1 (play), 2 (paused) and 3 (complete).</source>
        <translation>Le mode de la grille est %1, qui n’est aucun de 0 (saisie), 1 (jeu), 2 (pause) et 3 (terminée).</translation>
    </message>
    <message>
        <source>The puzzle breaks the rules: %1</source>
        <translation>La grille enfreint les règles&#xa0;: %1</translation>
    </message>
    <message>
        <source>The board is marked complete, but 1 cell is empty.</source>
        <translation>La grille est marquée comme terminée, mais 1 case est vide.</translation>
    </message>
    <message numerus="yes">
        <source>The board is marked complete, but %n cells are empty.</source>
        <translation>
            <numerusform>La grille est marquée comme terminée, mais %n case est vide.</numerusform>
            <numerusform>La grille est marquée comme terminée, mais %n cases sont vides.</numerusform>
        </translation>
    </message>
    <message>
        <source>The puzzle breaks the rules: %1 shows the candidate %2, but %3 holds a %2</source>
        <translation>La grille enfreint les règles&#xa0;: %1 affiche le candidat %2, alors que %3 contient un %2</translation>
    </message>
    <message>
        <source>%1 is too large to be a puzzle file</source>
        <translation>%1 est trop volumineux pour être un fichier de grille</translation>
    </message>
    <message>
        <source>Could not read %1: No such file or directory</source>
        <translation>Impossible de lire %1&#xa0;: Aucun fichier ou dossier de ce type</translation>
    </message>
    <message>
        <source>The file %1 holds no puzzle.</source>
        <translation>Le fichier %1 ne contient aucune grille.</translation>
    </message>
    <message>
        <source>The file %1 is not a whole recovery copy.</source>
        <translation>Le fichier %1 n’est pas une copie de récupération complète.</translation>
    </message>
    <message>
        <source>The file %1 is a symbolic link, which no recovery copy is.</source>
        <translation>Le fichier %1 est un lien symbolique, ce qui n’est jamais une copie de récupération.</translation>
    </message>
    <message>
        <source>Savepoint %1 of the board: %2</source>
        <translation>Point de sauvegarde %1 de la grille&#xa0;: %2</translation>
    </message>
    <message>
        <source>the value %1 is missing or damaged</source>
        <translation>la valeur %1 manque ou est abîmée</translation>
    </message>
    <message>
        <source>no cell is empty, as none is in a board in play</source>
        <translation>aucune case n’est vide, ce qui n’arrive jamais dans une grille en cours de partie</translation>
    </message>
</context>
<context>
    <name>CCollectionDlg</name>
    <message>
        <source>Choose a puzzle - %1</source>
        <extracomment>The title of the list of a collection&apos;s puzzles; %1 names the collection.</extracomment>
        <translation>Choisir une grille - %1</translation>
    </message>
    <message>
        <source>Puzzles of the collection</source>
        <extracomment>The accessible name of the list of a collection&apos;s puzzles.</extracomment>
        <translation>Grilles de la collection</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Jouer</translation>
    </message>
    <message>
        <source>%1 puzzles, %2 graded</source>
        <extracomment>%1 puzzles in all, of which %2 have been graded so far.</extracomment>
        <translation>%1 grilles, %2 évaluées</translation>
    </message>
    <message>
        <source>%1 puzzles</source>
        <translation>%1 grilles</translation>
    </message>
</context>
<context>
    <name>CCollectionModel</name>
    <message>
        <source>Line %1 of the file</source>
        <translation>Ligne %1 du fichier</translation>
    </message>
    <message>
        <source>grading...</source>
        <extracomment>The level of a puzzle not graded yet.</extracomment>
        <translation>évaluation…</translation>
    </message>
    <message>
        <source>...</source>
        <extracomment>The records of a puzzle not read yet.</extracomment>
        <translation>...</translation>
    </message>
    <message>
        <source>no</source>
        <extracomment>Whether a puzzle was played: never, only begun (given up), or solved.</extracomment>
        <translation>non</translation>
    </message>
    <message>
        <source>begun</source>
        <translation>commencée</translation>
    </message>
    <message>
        <source>solved</source>
        <translation>résolue</translation>
    </message>
    <message>
        <source>No.</source>
        <extracomment>The column of the puzzles&apos; numbers.</extracomment>
        <translation>N°</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Jouée</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
</context>
<context>
    <name>CHelpViewer</name>
    <message>
        <source>Cellwick Help</source>
        <translation>Aide de Cellwick</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>Sui&amp;vant</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened: %2.</source>
        <translation>Le fichier d’aide %1 n’a pas pu être ouvert&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The help file %1 could not be read: %2.</source>
        <translation>Le fichier d’aide %1 n’a pas pu être lu&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>CMainDlg</name>
    <message>
        <source>Shall I save this board first</source>
        <translation>Dois-je d’abord enregistrer cette grille&#x202f;?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cellwick could not open the file
%1

%2</source>
        <translation>Cellwick n’a pas pu ouvrir le fichier
%1

%2</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Cellwick could not save the board to the file
%1

%2

The board has not been saved.</source>
        <translation>Cellwick n’a pas pu enregistrer la grille dans le fichier
%1

%2

La grille n’a pas été enregistrée.</translation>
    </message>
    <message>
        <source>%1 has been changed by another program since you opened it. Replace it with this board?</source>
        <translation>%1 a été modifié par un autre programme depuis son ouverture. Le remplacer par cette grille&#x202f;?</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Saisie</translation>
    </message>
    <message>
        <source>Left-click to select, Right-click to remove</source>
        <translation>Clic gauche pour choisir, clic droit pour effacer</translation>
    </message>
    <message>
        <source>Left-click to select, Right-click to toggle</source>
        <translation>Clic gauche pour choisir, clic droit pour éliminer ou rétablir</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Press Play to Continue</source>
        <translation>Appuyez sur Jouer pour continuer</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Terminée</translation>
    </message>
    <message>
        <source>Press setup to setup a new board</source>
        <translation>Appuyez sur Saisie pour saisir une nouvelle grille</translation>
    </message>
    <message>
        <source>Playing - %1:%2</source>
        <extracomment>The mode pane while the clock runs: %1 minutes, %2 seconds (two digits).</extracomment>
        <translation>En jeu – %1:%2</translation>
    </message>
    <message>
        <source>You solved it in %1 and %2!</source>
        <extracomment>%1 is &quot;N minutes&quot;, %2 is &quot;N seconds&quot;.</extracomment>
        <translation>Vous l’avez résolue en %1 et %2&#x202f;!</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Bravo</translation>
    </message>
    <message>
        <source>The puzzle breaks the rules: %1</source>
        <translation>La grille enfreint les règles&#xa0;: %1</translation>
    </message>
    <message>
        <source>The clipboard holds no puzzle: %1</source>
        <translation>Le presse-papiers ne contient aucune grille&#xa0;: %1</translation>
    </message>
    <message>
        <source>Paste puzzle</source>
        <translation>Coller une grille</translation>
    </message>
    <message>
        <source>Cellwick could not keep the high-contrast setting for its next start in the file
%1

The board keeps the look you chose until Cellwick ends.</source>
        <translation>Cellwick n’a pas pu conserver le réglage de contraste élevé pour son prochain démarrage dans le fichier
%1

La grille garde l’apparence choisie jusqu’à la fermeture de Cellwick.</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Contraste élevé</translation>
    </message>
    <message>
        <source>Cellwick could not keep the appearance for its next start in the file
%1

The board keeps the look you chose until Cellwick ends.</source>
        <translation>Cellwick n’a pas pu conserver l’apparence pour son prochain démarrage dans le fichier
%1

La grille garde l’apparence choisie jusqu’à la fermeture de Cellwick.</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>It is an unsaved board, with %1 on the clock.</source>
        <translation>C’est une grille non enregistrée, avec %1 au chronomètre.</translation>
    </message>
    <message>
        <source>Cellwick did not close properly. Restore the board you were working on?</source>
        <translation>Cellwick ne s’est pas fermé correctement. Restaurer la grille sur laquelle vous travailliez&#x202f;?</translation>
    </message>
    <message>
        <source>The copy has been put aside as
%1</source>
        <translation>La copie a été mise de côté sous le nom
%1</translation>
    </message>
    <message>
        <source>The copy could not be put aside and stays where it is.</source>
        <translation>La copie n’a pas pu être mise de côté et reste où elle est.</translation>
    </message>
    <message>
        <source>Cellwick did not close properly, and could not open the copy it kept of the board you were working on:
%1

%2

%3</source>
        <translation>Cellwick ne s’est pas fermé correctement et n’a pas pu ouvrir la copie qu’il avait gardée de la grille sur laquelle vous travailliez&#xa0;:
%1

%2

%3</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restauration</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Cellwick could not keep the dead-ends setting for its next start in the file
%1

The board keeps what you chose until Cellwick ends.</source>
        <translation>Cellwick n’a pas pu conserver le réglage «&#xa0;Marquer les impasses&#xa0;» pour son prochain démarrage dans le fichier
%1

La grille garde votre choix jusqu’à la fermeture de Cellwick.</translation>
    </message>
    <message>
        <source>Mark dead ends</source>
        <translation>Marquer les impasses</translation>
    </message>
    <message>
        <source>Cellwick could not keep the level of the new puzzle for its next start in the file
%1

Same level again keeps it until Cellwick ends.</source>
        <translation>Cellwick n’a pas pu conserver le niveau de la nouvelle grille pour son prochain démarrage dans le fichier
%1

«&#xa0;Encore le même niveau&#xa0;» le garde jusqu’à la fermeture de Cellwick.</translation>
    </message>
    <message>
        <source>New puzzle</source>
        <translation>Générer une grille</translation>
    </message>
    <message>
        <source>Cellwick could not make a new puzzle.

The board stays as it was.</source>
        <translation>Cellwick n’a pas pu générer de grille.

La grille reste telle qu’elle était.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Making a new %1 puzzle...</source>
        <translation>Création d’une grille de niveau «&#xa0;%1&#xa0;»…</translation>
    </message>
    <message>
        <source>Making today&apos;s %1 puzzle...</source>
        <translation>Création de la grille du jour (%1)…</translation>
    </message>
    <message>
        <source>Cellwick could not read its records of games. It has kept them as
%1
and begun new records.</source>
        <translation>Cellwick n’a pas pu lire ses relevés de parties. Il les a gardés sous
%1
et a commencé de nouveaux relevés.</translation>
    </message>
    <message>
        <source>Cellwick cannot write its records of games to
%1

%2

Play goes on; the games of this run are kept until Cellwick ends and written as soon as it can.</source>
        <translation>Cellwick ne peut pas écrire ses relevés de parties dans
%1

%2

Le jeu continue ; les parties de cette session sont gardées jusqu’à la fin de Cellwick et écrites dès que possible.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message numerus="yes">
        <source>Remove the records of all %n games? This cannot be undone.</source>
        <translation>
            <numerusform>Supprimer le relevé de la %n partie ? C’est définitif.</numerusform>
            <numerusform>Supprimer les relevés des %n parties ? C’est définitif.</numerusform>
        </translation>
    </message>
    <message>
        <source>Reset statistics</source>
        <translation>Réinitialiser les statistiques</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Cellwick could not finish looking for a step.</source>
        <translation>Cellwick n’a pas pu terminer la recherche d’une étape.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Looking for the next step...</source>
        <translation>Recherche de l’étape suivante…</translation>
    </message>
    <message>
        <source>cellwick: the window&apos;s size and place could not be kept in %1</source>
        <extracomment>On standard error as the program ends; %1 is the settings file.</extracomment>
        <translation>cellwick&#xa0;: la taille et la position de la fenêtre n’ont pas pu être conservées dans %1</translation>
    </message>
    <message>
        <source>No highlight</source>
        <translation>Aucune mise en évidence</translation>
    </message>
    <message>
        <source>Highlighting %1</source>
        <translation>Le %1 est mis en évidence</translation>
    </message>
    <message>
        <source>Mark dead ends, on</source>
        <translation>Marquer les impasses, activé</translation>
    </message>
    <message>
        <source>Mark dead ends, off</source>
        <translation>Marquer les impasses, désactivé</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <extracomment>%1 is the board&apos;s name, its file&apos;s name without the extension.</extracomment>
        <translation>%1 enregistrée</translation>
    </message>
    <message>
        <source>It is %1, with %2 on the clock.</source>
        <extracomment>%1 is the board&apos;s name, its file&apos;s name without the extension; %2 the time on the clock (&quot;8 minutes 15 seconds&quot;).</extracomment>
        <translation>C’est %1, avec %2 au chronomètre.</translation>
    </message>
    <message>
        <source>High contrast, on</source>
        <translation>Contraste élevé, activé</translation>
    </message>
    <message>
        <source>High contrast, off</source>
        <translation>Contraste élevé, désactivé</translation>
    </message>
    <message>
        <source>%1, Cellwick</source>
        <extracomment>%1 is the board&apos;s name, its file&apos;s name without the extension.</extracomment>
        <translation>%1, Cellwick</translation>
    </message>
    <message>
        <source>Cellwick could not save the puzzle to the file
%1

%2</source>
        <translation>Cellwick n’a pas pu enregistrer la grille dans le fichier
%1

%2</translation>
    </message>
    <message>
        <source>%1 holds the puzzle&apos;s givens, for other programs. Your digits, candidates and clock are kept only in a .SUD file: save the board as one to keep them.</source>
        <translation>%1 contient les chiffres donnés de la grille, pour d’autres programmes. Vos chiffres, vos candidats et le chronomètre ne sont gardés que dans un fichier .SUD&#xa0;: enregistrez-y la grille pour les garder.</translation>
    </message>
    <message>
        <source>Grading the puzzles...</source>
        <translation>Évaluation des grilles…</translation>
    </message>
    <message>
        <source>Making the puzzles...</source>
        <translation>Génération des grilles…</translation>
    </message>
    <message>
        <source>Print puzzles</source>
        <translation>Imprimer des grilles</translation>
    </message>
    <message>
        <source>Cellwick could not print the puzzles: %1</source>
        <extracomment>%1 says why printing failed.</extracomment>
        <translation>Cellwick n’a pas pu imprimer les grilles&#xa0;: %1</translation>
    </message>
    <message>
        <source>Puzzle %1 of the collection breaks the rules: %2</source>
        <extracomment>%1 is the puzzle&apos;s number in the collection, %2 the reason.</extracomment>
        <translation>La grille %1 de la collection enfreint les règles&#xa0;: %2</translation>
    </message>
    <message>
        <source>Puzzle %1 of the collection is no puzzle: %2</source>
        <translation>La grille %1 de la collection n’est pas une grille&#xa0;: %2</translation>
    </message>
    <message>
        <source>Savepoint %1 taken</source>
        <extracomment>Said in the hint pane once a savepoint is taken; %1 is its number.</extracomment>
        <translation>Point de sauvegarde %1 pris</translation>
    </message>
    <message>
        <source>Back at savepoint %1</source>
        <extracomment>Said in the hint pane once the board is back at a savepoint; %1 is its number.</extracomment>
        <translation>Retour au point de sauvegarde %1</translation>
    </message>
    <message>
        <source>Unchanged, %1</source>
        <extracomment>Said when going back to a savepoint changes nothing; %1 says why.</extracomment>
        <translation>Inchangé, %1</translation>
    </message>
    <message>
        <source>Savepoint %1</source>
        <extracomment>An item of Board › Back to savepoint; %1 is the savepoint&apos;s number.</extracomment>
        <translation>Point de sauvegarde %1</translation>
    </message>
    <message>
        <source>the clipboard</source>
        <extracomment>The title of the list of the puzzles pasted.</extracomment>
        <translation>le presse-papiers</translation>
    </message>
    <message>
        <source>Why struck?</source>
        <translation>Pourquoi éliminé ?</translation>
    </message>
    <message>
        <source>Looking for the steps that strike the candidates...</source>
        <translation>Recherche des étapes qui éliminent les candidats…</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Entraînement</translation>
    </message>
    <message>
        <source>Making a puzzle to practise %1...</source>
        <translation>Création d’une grille pour s’entraîner à %1…</translation>
    </message>
    <message>
        <source>Looking for the likely typo in the givens...</source>
        <translation>Recherche de la faute de frappe probable dans les données…</translation>
    </message>
    <message>
        <source>Cellwick could not finish looking at the struck candidates.</source>
        <translation>Cellwick n’a pas pu finir d’examiner les candidats éliminés.</translation>
    </message>
    <message>
        <source>A puzzle to practise %1. The steps before its first one are made.</source>
        <translation>Une grille pour s’entraîner à %1. Les étapes avant la première de ce genre sont faites.</translation>
    </message>
    <message>
        <source>Cellwick found no puzzle that needs %1 among %2 it tried: the techniques before it nearly always do its work first.

The board stays as it was.</source>
        <translation>Cellwick n’a trouvé, parmi %2 grilles essayées, aucune qui demande %1 : les techniques qui la précèdent font presque toujours son travail avant elle.

La grille reste telle qu’elle était.</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Assistant</translation>
    </message>
    <message>
        <source>New puzzle: choose its level</source>
        <translation>Générer une grille : choisissez son niveau</translation>
    </message>
</context>
<context>
    <name>CPrintPuzzlesDlg</name>
    <message>
        <source>Puzzle %1 - %2</source>
        <extracomment>The title of a printed puzzle of a collection: its number there and its level.</extracomment>
        <translation>Grille %1 – %2</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <extracomment>The title of a printed new puzzle: its number in the booklet and its level.</extracomment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Cellwick puzzles</source>
        <translation>Grilles Cellwick</translation>
    </message>
    <message>
        <source>the printer could not start a print job.</source>
        <translation>l’imprimante n’a pas pu commencer une impression.</translation>
    </message>
    <message>
        <source>Solutions</source>
        <translation>Solutions</translation>
    </message>
    <message>
        <source>the pages could not be finished.</source>
        <translation>les pages n’ont pas pu être terminées.</translation>
    </message>
    <message>
        <source>Print puzzles</source>
        <translation>Imprimer des grilles</translation>
    </message>
    <message>
        <source>&amp;New puzzles</source>
        <translation>&amp;Nouvelles grilles</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>The accessible name of the list of levels of the new puzzles.</extracomment>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>How many</source>
        <extracomment>The accessible name of the number of new puzzles.</extracomment>
        <translation>Combien</translation>
    </message>
    <message>
        <source>From the &amp;collection</source>
        <translation>De la &amp;collection</translation>
    </message>
    <message>
        <source>From puzzle</source>
        <extracomment>The accessible names of the first and last puzzle of the collection to print.</extracomment>
        <translation>De la grille</translation>
    </message>
    <message>
        <source>To puzzle</source>
        <translation>À la grille</translation>
    </message>
    <message>
        <source>to</source>
        <extracomment>Between the first and the last puzzle of the collection to print.</extracomment>
        <translation>à</translation>
    </message>
    <message>
        <source>Puzzles a &amp;page:</source>
        <translation>Grilles par &amp;page&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>The solutions are printed on the last pages.</source>
        <extracomment>What the booklet holds besides the puzzles.</extracomment>
        <translation>Les solutions sont imprimées sur les dernières pages.</translation>
    </message>
</context>
<context>
    <name>CQtPrompt</name>
    <message>
        <source>Sudoku Files (*.SUD *.sud);;Puzzles of other programs (*.sdk *.sdm *.ss *.txt *.xml *.opensudoku);;All Files (*)</source>
        <extracomment>Three filters, split at &quot;;;&quot;; the patterns in brackets stay as they are.</extracomment>
        <translation>Fichiers Sudoku (*.SUD *.sud);;Grilles d’autres programmes (*.sdk *.sdm *.ss *.txt *.xml *.opensudoku);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Sudoku Files (*.SUD *.sud);;The puzzle&apos;s givens for other programs (*.sdk);;All Files (*)</source>
        <extracomment>Three filters, split at &quot;;;&quot;; the patterns in brackets stay as they are.</extracomment>
        <translation>Fichiers Sudoku (*.SUD *.sud);;Les chiffres donnés de la grille pour d’autres programmes (*.sdk);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>CSettings</name>
    <message>
        <source>cellwick: %1; the settings are the defaults, and changes to them are not kept</source>
        <extracomment>On standard error; %1 says what is wrong with the settings file.</extracomment>
        <translation>cellwick&#xa0;: %1&#x202f;; les réglages sont ceux par défaut, et leurs modifications ne sont pas conservées</translation>
    </message>
</context>
<context>
    <name>CStatisticsDlg</name>
    <message>
        <source>Solved</source>
        <translation>Résolue</translation>
    </message>
    <message>
        <source>Solved without help</source>
        <translation>Résolue sans aide</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Jouées</translation>
    </message>
    <message>
        <source>Without help</source>
        <translation>Sans aide</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Meilleur</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Médiane</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Dernier</translation>
    </message>
    <message>
        <source>Figures by level</source>
        <translation>Chiffres par niveau</translation>
    </message>
    <message>
        <source>&amp;Levels</source>
        <translation>&amp;Niveaux</translation>
    </message>
    <message>
        <source>Chart of solve times</source>
        <translation>Graphique des temps de résolution</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Best solve times by day</source>
        <translation>Meilleurs temps par jour</translation>
    </message>
    <message>
        <source>Solve &amp;times</source>
        <translation>&amp;Temps de résolution</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Terminée</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Help used</source>
        <translation>Aide utilisée</translation>
    </message>
    <message>
        <source>Last games</source>
        <translation>Dernières parties</translation>
    </message>
    <message>
        <source>&amp;Play again</source>
        <translation>&amp;Rejouer</translation>
    </message>
    <message>
        <source>Plays the puzzle of the game chosen above again, from its givens</source>
        <translation>Rejoue la grille de la partie choisie ci-dessus, à partir de ses chiffres donnés</translation>
    </message>
    <message>
        <source>Last &amp;games</source>
        <translation>Dernières &amp;parties</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exporter…</translation>
    </message>
    <message>
        <source>Saves every game as a CSV file for a spreadsheet</source>
        <translation>Enregistre toutes les parties dans un fichier CSV pour un tableur</translation>
    </message>
    <message>
        <source>&amp;Reset...</source>
        <translation>&amp;Réinitialiser…</translation>
    </message>
    <message>
        <source>Removes the records of every game, after asking</source>
        <translation>Supprime les relevés de toutes les parties, après confirmation</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Reading the records...</source>
        <translation>Lecture des relevés…</translation>
    </message>
    <message>
        <source>Cellwick could not export the games to the file
%1

%2</source>
        <translation>Cellwick n’a pas pu exporter les parties dans le fichier
%1

%2</translation>
    </message>
    <message>
        <source>Gave up</source>
        <translation>Abandonnée</translation>
    </message>
    <message numerus="yes">
        <source>%n games played.</source>
        <translation>
            <numerusform>%n partie jouée.</numerusform>
            <numerusform>%n parties jouées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Streak of days with a solved puzzle, now %1, longest %2.</source>
        <translation>Série de jours avec une grille résolue, %1 en ce moment, %2 au plus long.</translation>
    </message>
    <message>
        <source>Streak of days with Today&apos;s puzzle solved, now %1, longest %2.</source>
        <translation>Série de jours avec la grille du jour résolue, %1 en ce moment, %2 au plus long.</translation>
    </message>
    <message>
        <source>The best time of each day per level. The table below holds the same figures.</source>
        <translation>Le meilleur temps de chaque jour par niveau. Le tableau en dessous donne les mêmes chiffres.</translation>
    </message>
    <message>
        <source>Technique</source>
        <translation>Technique</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Parties</translation>
    </message>
    <message>
        <source>Techniques your hints named most</source>
        <translation>Les techniques que vos indices ont le plus souvent nommées</translation>
    </message>
    <message>
        <source>Pra&amp;ctise</source>
        <translation>&amp;S’entraîner</translation>
    </message>
    <message>
        <source>A new puzzle that needs the technique chosen above, started just before it</source>
        <translation>Une nouvelle grille qui demande la technique choisie ci-dessus, commencée juste avant elle</translation>
    </message>
    <message>
        <source>Lear&amp;ning</source>
        <translation>&amp;Apprentissage</translation>
    </message>
</context>
<context>
    <name>CStepsDlg</name>
    <message>
        <source>Steps</source>
        <translation>Étapes</translation>
    </message>
    <message>
        <source>Steps to the end</source>
        <translation>Étapes jusqu’à la fin</translation>
    </message>
    <message>
        <source>&amp;Next step</source>
        <translation>Étape &amp;suivante</translation>
    </message>
    <message>
        <source>Reveals the next step of the way through: its technique and where</source>
        <translation>Révèle l’étape suivante du chemin : sa technique et où elle se trouve</translation>
    </message>
    <message>
        <source>Finding the steps from the board as it stands...</source>
        <translation>Recherche des étapes à partir de la grille telle qu’elle est…</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>1 step from the board as it stands to the end.</source>
        <translation>1 étape de la grille telle qu’elle est jusqu’à la fin.</translation>
    </message>
    <message numerus="yes">
        <source>%n steps from the board as it stands to the end.</source>
        <translation>
            <numerusform>%n étape de la grille telle qu’elle est jusqu’à la fin.</numerusform>
            <numerusform>%n étapes de la grille telle qu’elle est jusqu’à la fin.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 step from the board as it stands, and then no technique Cellwick knows goes on.</source>
        <translation>1 étape à partir de la grille telle qu’elle est, puis aucune technique connue de Cellwick ne va plus loin.</translation>
    </message>
    <message numerus="yes">
        <source>%n steps from the board as it stands, and then no technique Cellwick knows goes on.</source>
        <translation>
            <numerusform>%n étape à partir de la grille telle qu’elle est, puis aucune technique connue de Cellwick ne va plus loin.</numerusform>
            <numerusform>%n étapes à partir de la grille telle qu’elle est, puis aucune technique connue de Cellwick ne va plus loin.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 is not revealed yet.</source>
        <translation>1 n’est pas encore révélée.</translation>
    </message>
    <message numerus="yes">
        <source>%n are not revealed yet.</source>
        <translation>
            <numerusform>%n n’est pas encore révélée.</numerusform>
            <numerusform>%n ne sont pas encore révélées.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Cellwick keeps the pencil marks of a Sudoku puzzle you solve by hand.</source>
        <translation>Cellwick tient les notes au crayon d’un Sudoku que vous résolvez à la main.</translation>
    </message>
    <message>
        <source>Print this help and end.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Print the program&apos;s version and end.</source>
        <translation>Afficher la version du programme et quitter.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The name of the argument in the help; &quot;[FILE]&quot; below is the same name.</extracomment>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[FICHIER]</translation>
    </message>
    <message>
        <source>Too many arguments: Cellwick opens one puzzle file at a time.</source>
        <translation>Trop d’arguments&#xa0;: Cellwick ouvre un seul fichier de grille à la fois.</translation>
    </message>
    <message>
        <source>The puzzle file&apos;s name is empty.</source>
        <translation>Le nom du fichier de grille est vide.</translation>
    </message>
    <message>
        <source>A puzzle file (.SUD, or a puzzle, position or collection of another program) to open once the splash screen has gone; a collection offers its puzzles.</source>
        <translation>Un fichier de grille (.SUD, ou une grille, une position ou une collection d’un autre programme) à ouvrir une fois l’écran d’accueil fermé&#xa0;; une collection propose ses grilles.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Could not read %1: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Impossible d’écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is too large: more than %2 bytes</source>
        <translation>%1 est trop volumineux&#xa0;: plus de %2 octets</translation>
    </message>
    <message>
        <source>Could not write %1: it is not a regular file</source>
        <translation>Impossible d’écrire %1&#xa0;: ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 est en lecture seule</translation>
    </message>
    <message>
        <source>Could not read %1: it is not a regular file</source>
        <translation>Impossible de lire %1&#xa0;: ce n’est pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>CELLWICK.HLP</source>
        <extracomment>The help file in this language, which lies beside the English one: CELLWICK_ and the language&apos;s code.</extracomment>
        <translation>CELLWICK_fr.HLP</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>la ligne %1</translation>
    </message>
    <message>
        <source>rows %1</source>
        <translation>les lignes %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>la colonne %1</translation>
    </message>
    <message>
        <source>columns %1</source>
        <translation>les colonnes %1</translation>
    </message>
    <message>
        <source>box %1</source>
        <translation>le bloc %1</translation>
    </message>
    <message>
        <source>boxes %1</source>
        <translation>les blocs %1</translation>
    </message>
    <message>
        <source>Naked single</source>
        <translation>Singleton nu</translation>
    </message>
    <message>
        <source>Hidden single</source>
        <translation>Singleton caché</translation>
    </message>
    <message>
        <source>Pointing triple</source>
        <translation>Triplet pointant</translation>
    </message>
    <message>
        <source>Pointing pair</source>
        <translation>Paire pointante</translation>
    </message>
    <message>
        <source>Claiming triple</source>
        <translation>Triplet réclamant</translation>
    </message>
    <message>
        <source>Claiming pair</source>
        <translation>Paire réclamante</translation>
    </message>
    <message>
        <source>%1 goes in %2</source>
        <translation>%1 va dans %2</translation>
    </message>
    <message>
        <source>%1 is struck from %2</source>
        <translation>%1 est éliminé de %2</translation>
    </message>
    <message>
        <source>%1 are struck from %2</source>
        <translation>%1 sont éliminés de %2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>la case ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>Look at the %1s.</source>
        <translation>Regardez les %1.</translation>
    </message>
    <message>
        <source>Look at %1.</source>
        <translation>Regardez %1.</translation>
    </message>
    <message>
        <source>%1 with the %2s.</source>
        <translation>%1 avec les %2.</translation>
    </message>
    <message>
        <source>%1 in %2.</source>
        <translation>%1 dans %2.</translation>
    </message>
    <message>
        <source>%1 with the %2s. %3.</source>
        <translation>%1 avec les %2. %3.</translation>
    </message>
    <message>
        <source>%1 in %2. %3.</source>
        <translation>%1 dans %2. %3.</translation>
    </message>
    <message>
        <source>Finned X-wing</source>
        <translation>X-Wing à aileron</translation>
    </message>
    <message>
        <source>Sashimi X-wing</source>
        <translation>X-Wing sashimi</translation>
    </message>
    <message>
        <source>Finned swordfish</source>
        <translation>Espadon à aileron</translation>
    </message>
    <message>
        <source>Sashimi swordfish</source>
        <translation>Espadon sashimi</translation>
    </message>
    <message>
        <source>Finned jellyfish</source>
        <translation>Méduse à aileron</translation>
    </message>
    <message>
        <source>Sashimi jellyfish</source>
        <translation>Méduse sashimi</translation>
    </message>
    <message>
        <source>%1 This rests on the puzzle having exactly one solution.</source>
        <translation>%1 Cela suppose que la grille a exactement une solution.</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>le %1 dans %2</translation>
    </message>
    <message>
        <source>%1 in one of %2</source>
        <translation>le %1 dans l’une des cases %2</translation>
    </message>
    <message>
        <source>%1 would be both true and false</source>
        <translation>%1 serait à la fois vrai et faux</translation>
    </message>
    <message>
        <source>%1 would have no digit left</source>
        <translation>%1 n’aurait plus aucun chiffre</translation>
    </message>
    <message>
        <source>%1 would have no place left for %2</source>
        <translation>%1 n’aurait plus de place pour le %2</translation>
    </message>
    <message>
        <source>Doubly linked ALS-XZ</source>
        <translation>ALS-XZ doublement lié</translation>
    </message>
    <message>
        <source>If %1 is false, the links make %2 true, so at least one of the two is true and %3. The chain is %4</source>
        <translation>Si %1 est faux, les liens rendent vrai %2, donc au moins l’un des deux est vrai et %3. La chaîne est %4</translation>
    </message>
    <message>
        <source>The loop closes, so each of its weak links has exactly one true end, and %1. The loop is %2</source>
        <translation>La boucle se referme, donc chacun de ses liens faibles a exactement une extrémité vraie, et %1. La boucle est %2</translation>
    </message>
    <message>
        <source>If %1 were false, the loop would make it true, so %2. The loop is %3</source>
        <translation>Si %1 était faux, la boucle le rendrait vrai, donc %2. La boucle est %3</translation>
    </message>
    <message>
        <source>Whichever digit %1 holds, the set its links join to that digit loses it and so holds %2, so %3. The chains are %4</source>
        <translation>Quel que soit le chiffre de %1, l’ensemble que ses liens joignent à ce chiffre le perd et contient donc le %2, donc %3. Les chaînes sont %4</translation>
    </message>
    <message>
        <source>The chains are %1</source>
        <translation>Les chaînes sont %1</translation>
    </message>
    <message>
        <source>The net is %1</source>
        <translation>Le réseau est %1</translation>
    </message>
    <message>
        <source>If %1 were true, %2, so %3. %4</source>
        <translation>Si %1 était vrai, %2, donc %3. %4</translation>
    </message>
    <message>
        <source>If %1 were false, %2, so %3. %4</source>
        <translation>Si %1 était faux, %2, donc %3. %4</translation>
    </message>
    <message>
        <source>Whether %1 is true or false, both branches lead to this, so %2. %3</source>
        <translation>Que %1 soit vrai ou faux, les deux branches y mènent, donc %2. %3</translation>
    </message>
    <message>
        <source>Whichever digit %1 holds, every branch leads to this, so %2. %3</source>
        <translation>Quel que soit le chiffre de %1, chaque branche y mène, donc %2. %3</translation>
    </message>
    <message>
        <source>Wherever %1 goes in %2, every branch leads to this, so %3. %4</source>
        <translation>Où que soit le %1 dans %2, chaque branche y mène, donc %3. %4</translation>
    </message>
    <message>
        <source>Each cell of the chain holds %1 or %2 and sees the next, so the two digits take turns along it and its ends hold one each, and %3. The chain is %4</source>
        <translation>Chaque case de la chaîne contient le %1 ou le %2 et voit la suivante, donc les deux chiffres alternent le long de la chaîne et ses extrémités en contiennent un chacune, et %3. La chaîne est %4</translation>
    </message>
    <message>
        <source>row %1, columns %2</source>
        <translation>les cases ligne %1, colonnes %2</translation>
    </message>
    <message>
        <source>rows %1, column %2</source>
        <translation>les cases lignes %1, colonne %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n other cells</source>
        <translation>
            <numerusform>%1 et %n autre case</numerusform>
            <numerusform>%1 et %n autres cases</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 from %2 to %3. %4.</source>
        <translation>%1 de %2 à %3. %4.</translation>
    </message>
    <message>
        <source>%1 from %2 to %3.</source>
        <translation>%1 de %2 à %3.</translation>
    </message>
    <message>
        <source>%1 through %2. %3.</source>
        <translation>%1 passant par %2. %3.</translation>
    </message>
    <message>
        <source>%1 through %2.</source>
        <translation>%1 passant par %2.</translation>
    </message>
    <message>
        <source>%1 empty</source>
        <translation>%1 vide</translation>
    </message>
    <message>
        <source>no %1 in %2</source>
        <translation>aucun %1 dans %2</translation>
    </message>
    <message>
        <source>The %1s of %2 all lie in %3, so no other cell of %3 can be %1.</source>
        <translation>Les %1 de %2 sont toutes dans %3, donc aucune autre case de %3 ne peut être un %1.</translation>
    </message>
    <message>
        <source>%1 of %2s</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Fiendish</source>
        <translation>Diabolique</translation>
    </message>
    <message>
        <source>Beyond</source>
        <translation>Extrême</translation>
    </message>
    <message>
        <source>Diabolical</source>
        <translation>Infernal</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Board</source>
        <translation>&amp;Grille</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>&amp;Appearance</source>
        <translation>&amp;Apparence</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouvelle grille</translation>
    </message>
    <message>
        <source>Restart play</source>
        <translation>Recommencer la partie</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Ouvrir…</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Enregistrer sous…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Copy puzzle</source>
        <translation>Copier la grille</translation>
    </message>
    <message>
        <source>Paste puzzle</source>
        <translation>Coller une grille</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>&amp;High contrast</source>
        <translation>&amp;Contraste élevé</translation>
    </message>
    <message>
        <source>&amp;Follow the desktop</source>
        <translation>Suivre le &amp;bureau</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Clair</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Sombre</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Vue d’ensemble</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>What New?</source>
        <translation>Nouveautés</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos de Cellwick</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Saisie</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>New puzzle</source>
        <translation>Générer une grille</translation>
    </message>
    <message>
        <source>Highlight &amp;digit</source>
        <translation>&amp;Mettre un chiffre en évidence</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Facile</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Moyen</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Difficile</translation>
    </message>
    <message>
        <source>&amp;Fiendish</source>
        <translation>D&amp;iabolique</translation>
    </message>
    <message>
        <source>&amp;Same level again</source>
        <translation>&amp;Encore le même niveau</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Aucun</translation>
    </message>
    <message>
        <source>&amp;Mark dead ends</source>
        <translation>Marquer les &amp;impasses</translation>
    </message>
    <message>
        <source>&amp;Today&apos;s puzzle</source>
        <translation>&amp;Grille du jour</translation>
    </message>
    <message>
        <source>Statistics...</source>
        <translation>Statistiques…</translation>
    </message>
    <message>
        <source>&amp;Diabolical</source>
        <translation>I&amp;nfernal</translation>
    </message>
    <message>
        <source>%1, submenu</source>
        <translation>%1, sous-menu</translation>
    </message>
    <message>
        <source>%1, off</source>
        <translation>%1, désactivé</translation>
    </message>
    <message>
        <source>&amp;Back to savepoint</source>
        <translation>&amp;Revenir au point de sauvegarde</translation>
    </message>
    <message>
        <source>C&amp;olour</source>
        <translation>C&amp;ouleur</translation>
    </message>
    <message>
        <source>Next puzzle in the collection</source>
        <translation>Grille suivante de la collection</translation>
    </message>
    <message>
        <source>Copy position</source>
        <translation>Copier la position</translation>
    </message>
    <message>
        <source>Print puzzles...</source>
        <translation>Imprimer des grilles…</translation>
    </message>
    <message>
        <source>Savepoint</source>
        <translation>Point de sauvegarde</translation>
    </message>
    <message>
        <source>&amp;Last savepoint</source>
        <translation>&amp;Dernier point de sauvegarde</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>&amp;Vert</translation>
    </message>
    <message>
        <source>&amp;Blue</source>
        <translation>&amp;Bleu</translation>
    </message>
    <message>
        <source>&amp;Orange</source>
        <translation>&amp;Orange</translation>
    </message>
    <message>
        <source>G&amp;rey</source>
        <translation>G&amp;ris</translation>
    </message>
    <message>
        <source>&amp;Pink</source>
        <translation>Ro&amp;se</translation>
    </message>
    <message>
        <source>&amp;Yellow</source>
        <translation>&amp;Jaune</translation>
    </message>
    <message>
        <source>&amp;Clear colours</source>
        <translation>&amp;Effacer les couleurs</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>En&amp;traînement</translation>
    </message>
    <message>
        <source>Why struck?</source>
        <translation>Pourquoi éliminé ?</translation>
    </message>
    <message>
        <source>&amp;Steps...</source>
        <translation>&amp;Étapes…</translation>
    </message>
    <message>
        <source>Why?</source>
        <translation>Pourquoi ?</translation>
    </message>
</context>
<context>
    <name>Proof</name>
    <message>
        <source>Row %1, column %2 cannot be %3.</source>
        <translation>La case ligne %1, colonne %2 ne peut pas être %3.</translation>
    </message>
    <message>
        <source>%1 belongs in row %2, column %3.</source>
        <translation>Le %1 a sa place dans la case ligne %2, colonne %3.</translation>
    </message>
    <message>
        <source>%1 can only be %2</source>
        <translation>%1 ne peut être que %2</translation>
    </message>
    <message>
        <source>the only place left for %1 in %2 is %3</source>
        <translation>la seule place restante pour %1 dans %2 est %3</translation>
    </message>
    <message>
        <source>%1 has no digit left</source>
        <translation>%1 n’a plus aucun chiffre</translation>
    </message>
    <message>
        <source>%1 has no place left in %2</source>
        <translation>%1 n’a plus de place dans %2</translation>
    </message>
    <message>
        <source>%1 has no place left for %2</source>
        <translation>%1 n’a plus de place pour %2</translation>
    </message>
    <message>
        <source>As the board stands, %1.</source>
        <translation>Sur la grille telle qu’elle est, %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n more deductions follow.</source>
        <translation>
            <numerusform>%n autre déduction suit.</numerusform>
            <numerusform>%n autres déductions suivent.</numerusform>
        </translation>
    </message>
    <message>
        <source>With %1 there, %2.</source>
        <translation>Avec le %1 à cet endroit, %2.</translation>
    </message>
    <message>
        <source>Without it, %2.</source>
        <translation>Sans lui, %2.</translation>
    </message>
    <message>
        <source>With %1 there, a step follows.</source>
        <translation>Avec le %1 à cet endroit, une étape suit.</translation>
    </message>
    <message>
        <source>Without it, a step follows.</source>
        <translation>Sans lui, une étape suit.</translation>
    </message>
    <message numerus="yes">
        <source>%n more deductions follow, and then %1.</source>
        <translation>
            <numerusform>%n autre déduction suit, puis %1.</numerusform>
            <numerusform>%n autres déductions suivent, puis %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Also %1.</source>
        <translation>De plus, %1.</translation>
    </message>
    <message>
        <source>Then %1.</source>
        <translation>Puis %1.</translation>
    </message>
    <message>
        <source>So %1.</source>
        <translation>Donc %1.</translation>
    </message>
</context>
<context>
    <name>PuzzleText</name>
    <message>
        <source>it holds the byte %1, which is not UTF-8 text, at line %2, column %3</source>
        <translation>le texte contient l’octet %1, qui n’est pas du texte UTF-8, à la ligne %2, colonne %3</translation>
    </message>
    <message>
        <source>it holds the control character %1 at line %2, column %3</source>
        <translation>le texte contient le caractère de contrôle %1 à la ligne %2, colonne %3</translation>
    </message>
    <message>
        <source>it holds the character &quot;%1&quot; (%2) at line %3, column %4</source>
        <translation>le texte contient le caractère «&#xa0;%1&#xa0;» (%2) à la ligne %3, colonne %4</translation>
    </message>
    <message>
        <source>the text is empty</source>
        <translation>le texte est vide</translation>
    </message>
    <message>
        <source>it has no cells, a puzzle has 81</source>
        <translation>le texte ne compte aucune case, une grille en a 81</translation>
    </message>
    <message>
        <source>it has 1 cell, a puzzle has 81</source>
        <translation>le texte compte 1 case, une grille en a 81</translation>
    </message>
    <message numerus="yes">
        <source>it has %n cells, a puzzle has 81</source>
        <translation>
            <numerusform>le texte compte %n case, une grille en a 81</numerusform>
            <numerusform>le texte compte %n cases, une grille en a 81</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 appears twice in row %2</source>
        <translation>le %1 figure deux fois dans la ligne %2</translation>
    </message>
    <message>
        <source>%1 appears twice in column %2</source>
        <translation>le %1 figure deux fois dans la colonne %2</translation>
    </message>
    <message>
        <source>%1 appears twice in box %2</source>
        <translation>le %1 figure deux fois dans le bloc %2</translation>
    </message>
    <message>
        <source>line %1 holds a tenth row of cells, a grid has nine</source>
        <translation>la ligne %1 du texte contient une dixième ligne de cases, une grille en a neuf</translation>
    </message>
    <message numerus="yes">
        <source>the grid ends at line %1 after %n rows of cells, it has nine</source>
        <translation>
            <numerusform>la grille s’arrête à la ligne %1 du texte après %n ligne de cases, elle en a neuf</numerusform>
            <numerusform>la grille s’arrête à la ligne %1 du texte après %n lignes de cases, elle en a neuf</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it has %n cells, a grid has 81; the last is at line %1, column %2</source>
        <translation>
            <numerusform>le texte compte %n case, une grille en a 81&#xa0;; la dernière est à la ligne %1, colonne %2</numerusform>
            <numerusform>le texte compte %n cases, une grille en a 81&#xa0;; la dernière est à la ligne %1, colonne %2</numerusform>
        </translation>
    </message>
    <message>
        <source>the candidates %1 of %2 at line %3, column %4 hold the %5 twice</source>
        <translation>les candidats %1 de la case %2, à la ligne %3, colonne %4, contiennent deux fois le %5</translation>
    </message>
    <message numerus="yes">
        <source>it has %n cells, a grid of candidates has 729</source>
        <translation>
            <numerusform>le texte compte %n case, une grille de candidats en a 729</numerusform>
            <numerusform>le texte compte %n cases, une grille de candidats en a 729</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it has %n cells, a puzzle and its position have 162</source>
        <translation>
            <numerusform>le texte compte %n case, une grille et sa position en ont 162</numerusform>
            <numerusform>le texte compte %n cases, une grille et sa position en ont 162</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; cell %2, the last, is at line %3, column %4</source>
        <translation>%1&#xa0;; la case %2, la dernière, est à la ligne %3, colonne %4</translation>
    </message>
    <message>
        <source>%1; cell %2, one too many, is at line %3, column %4</source>
        <translation>%1&#xa0;; la case %2, une de trop, est à la ligne %3, colonne %4</translation>
    </message>
    <message>
        <source>the given %1 at %2 is missing from the position (line %3, column %4)</source>
        <translation>le chiffre donné %1 de la case %2 manque dans la position (ligne %3, colonne %4)</translation>
    </message>
    <message>
        <source>the given %1 at %2 is a %3 in the position (line %4, column %5)</source>
        <translation>le chiffre donné %1 de la case %2 est un %3 dans la position (ligne %4, colonne %5)</translation>
    </message>
    <message>
        <source>the %1 at line %2, column %3 stands where the candidate %4 of %5 or a &apos;.&apos; belongs</source>
        <translation>le %1 à la ligne %2, colonne %3 se trouve à la place du candidat %4 de la case %5 ou d’un «&#xa0;.&#xa0;»</translation>
    </message>
    <message>
        <source>the line %1 has %2 fields of HoDoKu&apos;s library form, which has its cells in the fourth</source>
        <translation>la ligne %1 compte %2 champs de la forme de bibliothèque de HoDoKu, dont les cases sont dans le quatrième</translation>
    </message>
    <message>
        <source>the &apos;+&apos; at line %1, column %2 stands before no digit</source>
        <translation>le «&#xa0;+&#xa0;» à la ligne %1, colonne %2 ne précède aucun chiffre</translation>
    </message>
    <message>
        <source>%1 (line %2, columns %3 to %4)</source>
        <translation>%1 (ligne %2, colonnes %3 à %4)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; at line %2, column %3 is no struck candidate, which is a digit, a row and a column, as 523</source>
        <translation>«&#xa0;%1&#xa0;» à la ligne %2, colonne %3 n’est pas un candidat éliminé, qui s’écrit d’un chiffre, d’une ligne et d’une colonne, comme 523</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>line %1 has 1 cell, a row has 9</source>
        <translation>la ligne %1 du texte compte 1 case, une ligne de la grille en a 9</translation>
    </message>
    <message numerus="yes">
        <source>line %1 has %n cells, a row has 9</source>
        <translation>
            <numerusform>la ligne %1 du texte compte %n case, une ligne de la grille en a 9</numerusform>
            <numerusform>la ligne %1 du texte compte %n cases, une ligne de la grille en a 9</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2 at line %3 and %4 at line %5)</source>
        <translation>%1 (%2 à la ligne %3 du texte et %4 à la ligne %5)</translation>
    </message>
    <message>
        <source>%1 shows the candidate %2, but %3 holds a %2 (line %4)</source>
        <translation>la case %1 affiche le candidat %2, alors que %3 contient un %2 (ligne %4 du texte)</translation>
    </message>
    <message>
        <source>it is XML, but no OpenSudoku collection: its first element is &lt;%1&gt;, at line %2</source>
        <translation>le texte est du XML, mais pas une collection OpenSudoku&#xa0;: son premier élément est &lt;%1&gt;, à la ligne %2</translation>
    </message>
    <message>
        <source>the XML breaks off at line %1</source>
        <translation>le XML s’interrompt à la ligne %1</translation>
    </message>
    <message>
        <source>the XML is broken at line %1</source>
        <translation>le XML est défectueux à la ligne %1</translation>
    </message>
    <message>
        <source>the OpenSudoku collection holds no game</source>
        <translation>la collection OpenSudoku ne contient aucune partie</translation>
    </message>
    <message>
        <source>The file %1 holds no puzzle: %2</source>
        <translation>Le fichier %1 ne contient aucune grille&#xa0;: %2</translation>
    </message>
    <message>
        <source>No solution</source>
        <translation>Aucune solution</translation>
    </message>
    <message>
        <source>Several solutions</source>
        <translation>Plusieurs solutions</translation>
    </message>
    <message>
        <source>Breaks the rules</source>
        <translation>Enfreint les règles</translation>
    </message>
    <message>
        <source>No puzzle</source>
        <translation>Pas une grille</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>1 hint</source>
        <translation>1 indice</translation>
    </message>
    <message numerus="yes">
        <source>%n hints</source>
        <translation>
            <numerusform>%n indice</numerusform>
            <numerusform>%n indices</numerusform>
        </translation>
    </message>
    <message>
        <source>1 Check</source>
        <translation>1 fois Vérifier</translation>
    </message>
    <message numerus="yes">
        <source>%n Checks</source>
        <translation>
            <numerusform>%n fois Vérifier</numerusform>
            <numerusform>%n fois Vérifier</numerusform>
        </translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>No puzzle was solved in these days.</source>
        <translation>Aucune grille résolue ces jours-ci.</translation>
    </message>
    <message>
        <source>A first best time for %1, %2.</source>
        <extracomment>The same, said by a screen reader, without a colon: %2 is &quot;7 minutes 42 seconds&quot;.</extracomment>
        <translation>Un premier meilleur temps pour le niveau %1, %2.</translation>
    </message>
    <message>
        <source>A new best time for %1, %2, %3 faster than before.</source>
        <extracomment>The same, said by a screen reader, without a colon: %2 is &quot;7 minutes 42 seconds&quot;, %3 &quot;31 seconds&quot;.</extracomment>
        <translation>Un nouveau meilleur temps pour le niveau %1, %2, %3 de mieux qu’avant.</translation>
    </message>
    <message>
        <source>A first best time for %1: %2.</source>
        <extracomment>%1 is the level (&quot;Hard&quot;), %2 the time (&quot;7:42&quot;): the level&apos;s first solved puzzle.</extracomment>
        <translation>Un premier meilleur temps pour le niveau %1 : %2.</translation>
    </message>
    <message>
        <source>A new best time for %1: %2, %3 faster than before.</source>
        <extracomment>%1 is the level (&quot;Hard&quot;), %2 the new best time (&quot;7:42&quot;), %3 how much faster (&quot;0:31&quot;).</extracomment>
        <translation>Un nouveau meilleur temps pour le niveau %1 : %2, %3 de mieux qu’avant.</translation>
    </message>
</context>
<context>
    <name>Teacher</name>
    <message>
        <source>%1 The puzzle&apos;s one solution has %2 there, but no short chain from the board shows why.</source>
        <translation>%1 L’unique solution de la grille a un %2 à cet endroit, mais aucune chaîne courte partant de la grille ne montre pourquoi.</translation>
    </message>
    <message>
        <source>%1 It is the digit of the puzzle&apos;s one solution there, but no short chain from the board shows why.</source>
        <translation>%1 C’est le chiffre de l’unique solution de la grille à cet endroit, mais aucune chaîne courte partant de la grille ne montre pourquoi.</translation>
    </message>
    <message>
        <source>%1 is struck rightly. A naked single puts %2 in %3.</source>
        <translation>Le %1 est éliminé à juste titre. Un singleton nu place le %2 dans %3.</translation>
    </message>
    <message>
        <source>%1 is struck rightly. A hidden single in %2 puts %3 here.</source>
        <translation>Le %1 est éliminé à juste titre. Un singleton caché dans %2 place le %3 ici.</translation>
    </message>
    <message>
        <source>%1 is struck rightly. A hidden single in %2 puts %3 in %4.</source>
        <translation>Le %1 est éliminé à juste titre. Un singleton caché dans %2 place le %3 dans %4.</translation>
    </message>
    <message>
        <source>%1 is struck rightly. %2</source>
        <translation>Le %1 est éliminé à juste titre. %2</translation>
    </message>
    <message>
        <source>The puzzle is not yet unique, and this step holds in every solution.</source>
        <translation>La grille n’a pas encore une solution unique, et cette étape vaut dans chaque solution.</translation>
    </message>
    <message>
        <source>1 more mistake is not explained here.</source>
        <translation>1 autre erreur n’est pas expliquée ici.</translation>
    </message>
    <message numerus="yes">
        <source>%n more mistakes are not explained here.</source>
        <translation>
            <numerusform>%n autre erreur n’est pas expliquée ici.</numerusform>
            <numerusform>%n autres erreurs ne sont pas expliquées ici.</numerusform>
        </translation>
    </message>
    <message>
        <source>Row %1, column %2 holds a digit, so no candidate is struck there.</source>
        <translation>La case ligne %1, colonne %2 contient un chiffre, aucun candidat n’y est donc éliminé.</translation>
    </message>
    <message>
        <source>No candidate is struck by hand in %1.</source>
        <translation>Aucun candidat n’est éliminé à la main dans %1.</translation>
    </message>
    <message>
        <source>%1 belongs here. Striking it was a mistake.</source>
        <translation>Le %1 a sa place ici. L’éliminer était une erreur.</translation>
    </message>
    <message>
        <source>%1 is struck rightly, but by a step not yet on the board. %2</source>
        <translation>Le %1 est éliminé à juste titre, mais par une étape qui n’est pas encore sur la grille. %2</translation>
    </message>
    <message>
        <source>%1 is struck rightly, but no step Cellwick knows strikes it from here.</source>
        <translation>Le %1 est éliminé à juste titre, mais aucune étape connue de Cellwick ne l’élimine d’ici.</translation>
    </message>
    <message>
        <source>No step holds in every solution from here. The puzzle is not yet unique.</source>
        <translation>D’ici, aucune étape ne vaut dans chaque solution. La grille n’a pas encore une solution unique.</translation>
    </message>
    <message>
        <source>No solution of this puzzle fits the board. A digit or a strike is wrong, and as the puzzle has more than one solution, Check cannot say which.</source>
        <translation>Aucune solution de cette grille ne correspond à la grille jouée. Un chiffre ou une élimination est faux, et comme la grille a plus d’une solution, Vérifier ne peut pas dire lequel.</translation>
    </message>
    <message>
        <source>Without the %1 in row %2, column %3 the puzzle has one solution.</source>
        <translation>Sans le %1 dans la case ligne %2, colonne %3, la grille a une seule solution.</translation>
    </message>
    <message>
        <source>With %1 instead of the %2 in row %3, column %4 the puzzle has one solution.</source>
        <translation>Avec un %1 au lieu du %2 dans la case ligne %3, colonne %4, la grille a une seule solution.</translation>
    </message>
    <message>
        <source>1 more given would do as well.</source>
        <translation>1 autre donnée conviendrait aussi.</translation>
    </message>
    <message numerus="yes">
        <source>%n more givens would do as well.</source>
        <translation>
            <numerusform>%n autre donnée conviendrait aussi.</numerusform>
            <numerusform>%n autres données conviendraient aussi.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Technique</name>
    <message>
        <source>Naked single</source>
        <translation>Singleton nu</translation>
    </message>
    <message>
        <source>Hidden single in a box</source>
        <translation>Singleton caché dans un bloc</translation>
    </message>
    <message>
        <source>Hidden single in a row</source>
        <translation>Singleton caché dans une ligne</translation>
    </message>
    <message>
        <source>Hidden single in a column</source>
        <translation>Singleton caché dans une colonne</translation>
    </message>
    <message>
        <source>Pointing</source>
        <translation>Candidats pointants</translation>
    </message>
    <message>
        <source>Claiming</source>
        <translation>Candidats réclamants</translation>
    </message>
    <message>
        <source>Naked pair</source>
        <translation>Paire nue</translation>
    </message>
    <message>
        <source>Hidden pair</source>
        <translation>Paire cachée</translation>
    </message>
    <message>
        <source>Naked triple</source>
        <translation>Triplet nu</translation>
    </message>
    <message>
        <source>Hidden triple</source>
        <translation>Triplet caché</translation>
    </message>
    <message>
        <source>X-wing</source>
        <translation>X-Wing</translation>
    </message>
    <message>
        <source>Naked quad</source>
        <translation>Quadruplet nu</translation>
    </message>
    <message>
        <source>Hidden quad</source>
        <translation>Quadruplet caché</translation>
    </message>
    <message>
        <source>Skyscraper</source>
        <translation>Gratte-ciel</translation>
    </message>
    <message>
        <source>Two-string kite</source>
        <translation>Cerf-volant</translation>
    </message>
    <message>
        <source>Swordfish</source>
        <translation>Espadon</translation>
    </message>
    <message>
        <source>XY-wing</source>
        <translation>XY-Wing</translation>
    </message>
    <message>
        <source>XYZ-wing</source>
        <translation>XYZ-Wing</translation>
    </message>
    <message>
        <source>W-wing</source>
        <translation>W-Wing</translation>
    </message>
    <message>
        <source>Simple colouring</source>
        <translation>Coloriage simple</translation>
    </message>
    <message>
        <source>Jellyfish</source>
        <translation>Méduse</translation>
    </message>
    <message>
        <source>X-chain</source>
        <translation>Chaîne X</translation>
    </message>
    <message>
        <source>XY-chain</source>
        <translation>Chaîne XY</translation>
    </message>
    <message>
        <source>Empty rectangle</source>
        <translation>Rectangle vide</translation>
    </message>
    <message>
        <source>Finned X-wing</source>
        <translation>X-Wing à aileron</translation>
    </message>
    <message>
        <source>Remote pairs</source>
        <translation>Paires distantes</translation>
    </message>
    <message>
        <source>Finned swordfish</source>
        <translation>Espadon à aileron</translation>
    </message>
    <message>
        <source>Finned jellyfish</source>
        <translation>Méduse à aileron</translation>
    </message>
    <message>
        <source>Unique rectangle type 1</source>
        <translation>Rectangle unique de type 1</translation>
    </message>
    <message>
        <source>Unique rectangle type 2</source>
        <translation>Rectangle unique de type 2</translation>
    </message>
    <message>
        <source>Unique rectangle type 3</source>
        <translation>Rectangle unique de type 3</translation>
    </message>
    <message>
        <source>Unique rectangle type 4</source>
        <translation>Rectangle unique de type 4</translation>
    </message>
    <message>
        <source>Unique rectangle type 5</source>
        <translation>Rectangle unique de type 5</translation>
    </message>
    <message>
        <source>Unique rectangle type 6</source>
        <translation>Rectangle unique de type 6</translation>
    </message>
    <message>
        <source>Hidden rectangle</source>
        <translation>Rectangle caché</translation>
    </message>
    <message>
        <source>Avoidable rectangle</source>
        <translation>Rectangle évitable</translation>
    </message>
    <message>
        <source>BUG+1</source>
        <translation>BUG+1</translation>
    </message>
    <message>
        <source>Multi-colouring</source>
        <translation>Coloriage multiple</translation>
    </message>
    <message>
        <source>3D Medusa</source>
        <translation>Medusa 3D</translation>
    </message>
    <message>
        <source>Sue de Coq</source>
        <translation>Sue de Coq</translation>
    </message>
    <message>
        <source>Continuous nice loop</source>
        <translation>Nice loop continue</translation>
    </message>
    <message>
        <source>Discontinuous nice loop</source>
        <translation>Nice loop discontinue</translation>
    </message>
    <message>
        <source>Alternating inference chain</source>
        <translation>Chaîne d’inférences alternées</translation>
    </message>
    <message>
        <source>Grouped continuous nice loop</source>
        <translation>Nice loop continue groupée</translation>
    </message>
    <message>
        <source>Grouped discontinuous nice loop</source>
        <translation>Nice loop discontinue groupée</translation>
    </message>
    <message>
        <source>Grouped alternating inference chain</source>
        <translation>Chaîne d’inférences alternées groupée</translation>
    </message>
    <message>
        <source>ALS-XZ</source>
        <translation>ALS-XZ</translation>
    </message>
    <message>
        <source>ALS-XY-wing</source>
        <translation>ALS-XY-Wing</translation>
    </message>
    <message>
        <source>ALS chain</source>
        <translation>Chaîne d’ALS</translation>
    </message>
    <message>
        <source>Alternating inference chain with almost locked sets</source>
        <translation>Chaîne d’inférences alternées avec ensembles presque verrouillés</translation>
    </message>
    <message>
        <source>Death blossom</source>
        <translation>Death blossom</translation>
    </message>
    <message>
        <source>Forcing chain</source>
        <translation>Chaîne de forçage</translation>
    </message>
    <message>
        <source>Forcing net</source>
        <translation>Réseau de forçage</translation>
    </message>
    <message>
        <source>Nested forcing net</source>
        <translation>Réseau de forçage imbriqué</translation>
    </message>
</context>
<context>
    <name>ToolBar</name>
    <message>
        <source>Save</source>
        <translation>Sauver</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Saisie</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
</context>
<context>
    <name>ToolTip</name>
    <message>
        <source>Tints every cell that holds this digit or still shows it as a candidate</source>
        <translation>Colore chaque case qui contient ce chiffre ou l’affiche encore comme candidat</translation>
    </message>
    <message>
        <source>A new puzzle that singles solve</source>
        <translation>Une nouvelle grille que les singletons suffisent à résoudre</translation>
    </message>
    <message>
        <source>A new puzzle that needs pairs, pointing or claiming</source>
        <translation>Une nouvelle grille qui demande des paires, des candidats pointants ou réclamants</translation>
    </message>
    <message>
        <source>A new puzzle that needs triples, quads or X-wings</source>
        <translation>Une nouvelle grille qui demande des triplets, des quadruplets ou des X-Wings</translation>
    </message>
    <message>
        <source>A new puzzle that needs swordfish, wings or chains</source>
        <translation>Une nouvelle grille qui demande des espadons, des wings ou des chaînes</translation>
    </message>
    <message>
        <source>Another new puzzle of the level marked above</source>
        <translation>Une autre grille du niveau coché ci-dessus</translation>
    </message>
    <message>
        <source>Names the digits that are wrong and the struck candidates that belong, and marks their cells</source>
        <translation>Nomme les chiffres faux et les candidats éliminés qui sont à leur place, et marque leurs cases</translation>
    </message>
    <message>
        <source>Points at the next step: where to look, then the technique, then the step itself</source>
        <translation>Indique l’étape suivante&#xa0;: où regarder, puis la technique, puis l’étape elle-même</translation>
    </message>
    <message>
        <source>No digit picked out</source>
        <translation>Aucun chiffre mis en évidence</translation>
    </message>
    <message>
        <source>Outlines an empty cell with no candidate left, and tints a row, column or box where a digit has no place left</source>
        <translation>Encadre une case vide où il ne reste aucun candidat, et colore une ligne, une colonne ou un bloc où un chiffre n’a plus de place</translation>
    </message>
    <message>
        <source>The puzzle of the day at the level marked above, the same for everyone today</source>
        <translation>La grille du jour au niveau coché ci-dessus, la même pour tous aujourd’hui</translation>
    </message>
    <message>
        <source>Your games: best times per level, streaks of days, a chart and the last games</source>
        <translation>Vos parties : meilleurs temps par niveau, jours d’affilée, un graphique et les dernières parties</translation>
    </message>
    <message>
        <source>A new puzzle that needs multi-colouring, 3D Medusa, Sue de Coq or more</source>
        <translation>Une nouvelle grille qui demande le coloriage multiple, Medusa 3D, Sue de Coq ou plus</translation>
    </message>
    <message>
        <source>The colour a middle click gives a candidate, or with Shift a cell</source>
        <translation>La couleur qu’un clic du bouton du milieu donne à un candidat, ou avec Maj à une case</translation>
    </message>
    <message>
        <source>Plays the puzzle after the one last chosen from the collection opened last</source>
        <translation>Joue la grille qui suit la dernière choisie dans la dernière collection ouverte</translation>
    </message>
    <message>
        <source>Puts the board with its candidates on the clipboard as a pencil-mark grid, for asking for help on a forum</source>
        <translation>Place la grille et ses candidats dans le presse-papiers sous forme de grille de notes, pour demander de l’aide sur un forum</translation>
    </message>
    <message>
        <source>Prints a booklet of new puzzles, or of the collection&apos;s, 1, 2, 4 or 6 a page, with the solutions on the last pages</source>
        <translation>Imprime un livret de nouvelles grilles, ou de celles de la collection, 1, 2, 4 ou 6 par page, avec les solutions sur les dernières pages</translation>
    </message>
    <message>
        <source>Keeps the board as it is, to come back to when a guess goes wrong</source>
        <translation>Garde la grille telle qu’elle est, pour y revenir quand une supposition échoue</translation>
    </message>
    <message>
        <source>Puts the board back as it was at the savepoint taken last, as one step of Undo</source>
        <translation>Remet la grille telle qu’au dernier point de sauvegarde pris, en un pas d’Annuler</translation>
    </message>
    <message>
        <source>Takes every colour off the cells and candidates</source>
        <translation>Ôte toutes les couleurs des cases et des candidats</translation>
    </message>
    <message>
        <source>A new puzzle that needs this technique, started just before its first step of it</source>
        <translation>Une nouvelle grille qui demande cette technique, commencée juste avant sa première étape</translation>
    </message>
    <message>
        <source>Says of each candidate struck in the cursor cell whether it was struck rightly, and by which step (key W)</source>
        <translation>Dit de chaque candidat éliminé dans la case du curseur s’il l’a été à juste titre, et par quelle étape (touche W)</translation>
    </message>
    <message>
        <source>Lists the steps from the board as it stands to the end, revealed one at a time</source>
        <translation>Liste les étapes de la grille telle qu’elle est jusqu’à la fin, révélées une à une</translation>
    </message>
    <message>
        <source>Says why Check&apos;s answer holds: first where the contradiction lies, then the proof</source>
        <translation>Dit pourquoi la réponse de Vérifier est juste : d’abord où se trouve la contradiction, puis la preuve</translation>
    </message>
</context>
</TS>
