<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Assistant</name>
    <message>
        <source>This puzzle has no solution.</source>
        <translation>Dieses Rätsel hat keine Lösung.</translation>
    </message>
    <message>
        <source>This puzzle has more than one solution.</source>
        <translation>Dieses Rätsel hat mehr als eine Lösung.</translation>
    </message>
    <message>
        <source>Cellwick could not tell in time whether this puzzle has one solution.</source>
        <translation>Cellwick konnte nicht rechtzeitig feststellen, ob dieses Rätsel genau eine Lösung hat.</translation>
    </message>
    <message>
        <source>No mistakes so far.</source>
        <translation>Bisher keine Fehler.</translation>
    </message>
    <message>
        <source>This puzzle has exactly one solution.</source>
        <translation>Dieses Rätsel hat genau eine Lösung.</translation>
    </message>
    <message>
        <source>No step found with the techniques Cellwick knows.</source>
        <translation>Mit den Techniken, die Cellwick kennt, ist kein Schritt zu finden.</translation>
    </message>
    <message>
        <source>The puzzle is solved.</source>
        <translation>Das Rätsel ist gelöst.</translation>
    </message>
    <message>
        <source>The %1 in %2 is wrong.</source>
        <translation>Die %1 in %2 ist falsch.</translation>
    </message>
    <message>
        <source>In %1 the struck %2 belongs.</source>
        <translation>In %1 gehört die gestrichene %2 hin.</translation>
    </message>
    <message>
        <source>Play it anyway?</source>
        <translation>Trotzdem spielen?</translation>
    </message>
    <message>
        <source>The board has a mistake. Check, Ctrl+K, shows where.</source>
        <translation>Das Spielfeld enthält einen Fehler. Prüfen, Strg+K, zeigt, wo.</translation>
    </message>
    <message numerus="yes">
        <source>And %n more.</source>
        <extracomment>The cells with a mistake that the answer does not name; the board marks them all.</extracomment>
        <translation>
            <numerusform>Und noch %n.</numerusform>
            <numerusform>Und noch %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>The board has a mistake: Check (Ctrl+K) shows where.</source>
        <translation>Das Spielfeld enthält einen Fehler: Prüfen (Strg+K) zeigt, wo.</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>1 second</source>
        <translation>1 Sekunde</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 Minute</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>%1, hidden</source>
        <translation>%1, verdeckt</translation>
    </message>
    <message>
        <source>%1, %2, given</source>
        <translation>%1, %2, Vorgabe</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation>%1, leer</translation>
    </message>
    <message>
        <source>Hidden while paused</source>
        <translation>Während der Pause verdeckt</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>Box %1</source>
        <translation>Block %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Playing, %1</source>
        <translation>Spiel läuft, %1</translation>
    </message>
    <message>
        <source>Paused, %1</source>
        <translation>Pausiert, %1</translation>
    </message>
    <message>
        <source>Complete, %1</source>
        <translation>Gelöst, %1</translation>
    </message>
    <message>
        <source>No mode</source>
        <translation>Kein Modus</translation>
    </message>
    <message>
        <source>%1 is not placed yet</source>
        <translation>Die %1 ist noch nicht gesetzt</translation>
    </message>
    <message>
        <source>%1 is placed once</source>
        <translation>Die %1 ist einmal gesetzt</translation>
    </message>
    <message numerus="yes">
        <source>%1 is placed %n times</source>
        <translation>
            <numerusform>Die %1 ist %n-mal gesetzt</numerusform>
            <numerusform>Die %1 ist %n-mal gesetzt</numerusform>
        </translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Spiel läuft</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Gelöst</translation>
    </message>
    <message>
        <source>%1 is already here</source>
        <translation>die %1 steht schon hier</translation>
    </message>
    <message>
        <source>%1 is already in this row</source>
        <translation>die %1 steht schon in dieser Zeile</translation>
    </message>
    <message>
        <source>%1 is already in this column</source>
        <translation>die %1 steht schon in dieser Spalte</translation>
    </message>
    <message>
        <source>%1 is already in this box</source>
        <translation>die %1 steht schon in diesem Block</translation>
    </message>
    <message>
        <source>%1 is struck here</source>
        <translation>die %1 ist hier gestrichen</translation>
    </message>
    <message>
        <source>paused, press F5 to play on</source>
        <translation>pausiert, F5 setzt das Spiel fort</translation>
    </message>
    <message>
        <source>the puzzle is complete</source>
        <translation>das Rätsel ist gelöst</translation>
    </message>
    <message>
        <source>the board takes no moves now</source>
        <translation>das Spielfeld nimmt gerade keine Züge an</translation>
    </message>
    <message>
        <source>Unchanged, %1</source>
        <translation>Unverändert, %1</translation>
    </message>
    <message>
        <source>candidates are struck in play</source>
        <translation>Kandidaten werden im Spiel gestrichen</translation>
    </message>
    <message>
        <source>the cell holds a digit</source>
        <translation>das Feld enthält eine Ziffer</translation>
    </message>
    <message>
        <source>givens stay in play</source>
        <translation>Vorgaben bleiben im Spiel stehen</translation>
    </message>
    <message>
        <source>the cell is empty</source>
        <translation>das Feld ist leer</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>box %1</source>
        <translation>Block %1</translation>
    </message>
    <message>
        <source>, marked wrong</source>
        <translation>, als falsch markiert</translation>
    </message>
    <message>
        <source>, a struck candidate belongs here</source>
        <translation>, ein gestrichener Kandidat gehört hierher</translation>
    </message>
    <message>
        <source>, in the hint</source>
        <translation>, im Hinweis</translation>
    </message>
    <message>
        <source>, no place left for %1 in %2</source>
        <translation>, kein Platz mehr für %1 in %2</translation>
    </message>
    <message>
        <source>, highlighted</source>
        <translation>, hervorgehoben</translation>
    </message>
    <message>
        <source>, no candidates</source>
        <translation>, keine Kandidaten</translation>
    </message>
    <message>
        <source>, candidates %1</source>
        <translation>, Kandidaten %1</translation>
    </message>
    <message>
        <source>, allows no digit</source>
        <translation>, erlaubt keine Ziffer</translation>
    </message>
    <message>
        <source>, allows %1</source>
        <translation>, erlaubt %1</translation>
    </message>
    <message>
        <source>%1 given</source>
        <translation>%1 Vorgabe</translation>
    </message>
    <message>
        <source>%1 marked wrong</source>
        <translation>%1 als falsch markiert</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>, the struck %1 belongs here</source>
        <translation>, die gestrichene %1 gehört hierher</translation>
    </message>
    <message>
        <source>, where the hint looks</source>
        <translation>, wohin der Hinweis zeigt</translation>
    </message>
    <message>
        <source>, in the hint for %1</source>
        <translation>, im Hinweis für die %1</translation>
    </message>
    <message>
        <source>Edge of the board</source>
        <translation>Rand des Spielfelds</translation>
    </message>
    <message>
        <source>No marked cell</source>
        <translation>Kein markiertes Feld</translation>
    </message>
    <message>
        <source>, %1 in the chain</source>
        <translation>, %1 in der Kette</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>grau</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rosa</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>there is no such colour</source>
        <translation>diese Farbe gibt es nicht</translation>
    </message>
    <message>
        <source>candidates are coloured in play</source>
        <translation>Kandidaten werden im Spiel gefärbt</translation>
    </message>
    <message>
        <source>no cell or candidate is coloured</source>
        <translation>kein Feld und kein Kandidat ist gefärbt</translation>
    </message>
    <message>
        <source>savepoints are taken in play</source>
        <translation>Sicherungspunkte werden im Spiel gesetzt</translation>
    </message>
    <message>
        <source>savepoint %1 was taken of other givens</source>
        <translation>Sicherungspunkt %1 wurde bei anderen Vorgaben gesetzt</translation>
    </message>
    <message>
        <source>a board keeps at most %1 savepoints</source>
        <translation>ein Spielfeld behält höchstens %1 Sicherungspunkte</translation>
    </message>
    <message>
        <source>savepoints are numbered up to %1</source>
        <translation>Sicherungspunkte werden höchstens bis %1 nummeriert</translation>
    </message>
    <message>
        <source>there is no such savepoint</source>
        <translation>diesen Sicherungspunkt gibt es nicht</translation>
    </message>
    <message>
        <source>the board is as it was at savepoint %1</source>
        <translation>das Spielfeld ist, wie es bei Sicherungspunkt %1 war</translation>
    </message>
    <message>
        <source>, coloured %1</source>
        <translation>, %1 gefärbt</translation>
    </message>
    <message>
        <source>, %1 coloured %2</source>
        <translation>, %1 %2 gefärbt</translation>
    </message>
</context>
<context>
    <name>BoardPrinter</name>
    <message>
        <source>no output file was chosen.</source>
        <translation>es wurde keine Ausgabedatei gewählt.</translation>
    </message>
    <message>
        <source>the file &quot;%1&quot; cannot be written (%2).</source>
        <translation>die Datei %1 kann nicht geschrieben werden (%2).</translation>
    </message>
    <message>
        <source>the file &quot;%1&quot; could not be opened for printing.</source>
        <translation>die Datei %1 konnte nicht zum Drucken geöffnet werden.</translation>
    </message>
    <message>
        <source>no printer is available.</source>
        <translation>es ist kein Drucker verfügbar.</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; could not start a print job.</source>
        <translation>der Drucker %1 konnte keinen Druckauftrag beginnen.</translation>
    </message>
    <message>
        <source>Cellwick could not print the board: %1</source>
        <translation>Cellwick konnte das Spielfeld nicht drucken: %1</translation>
    </message>
    <message>
        <source>Cellwick board</source>
        <translation>Cellwick-Spielfeld</translation>
    </message>
    <message>
        <source>the page could not be finished.</source>
        <translation>die Seite konnte nicht fertiggestellt werden.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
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
        <translation>Über Cellwick</translation>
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
Die Buchführung für
Sudoku-Löser

Gemacht von den
Cellwick-Entwicklern,
freie Software unter
der MIT-Lizenz

Hilfe gibt es
im Menü Hilfe
</translation>
    </message>
</context>
<context>
    <name>CBoardWnd</name>
    <message>
        <source>row %1, column %2</source>
        <translation>das Feld in Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>The board&apos;s mode is %1, which is none of 0 (setup), 1 (play), 2 (paused) and 3 (complete).</source>
        <translation>Der Modus des Spielfelds ist %1 und damit keiner von 0 (Eingabe), 1 (Spiel), 2 (Pause) und 3 (gelöst).</translation>
    </message>
    <message>
        <source>The puzzle breaks the rules: %1</source>
        <translation>Das Rätsel verstößt gegen die Regeln: %1</translation>
    </message>
    <message>
        <source>The board is marked complete, but 1 cell is empty.</source>
        <translation>Das Spielfeld ist als gelöst markiert, aber 1 Feld ist leer.</translation>
    </message>
    <message numerus="yes">
        <source>The board is marked complete, but %n cells are empty.</source>
        <translation>
            <numerusform>Das Spielfeld ist als gelöst markiert, aber %n Feld ist leer.</numerusform>
            <numerusform>Das Spielfeld ist als gelöst markiert, aber %n Felder sind leer.</numerusform>
        </translation>
    </message>
    <message>
        <source>The puzzle breaks the rules: %1 shows the candidate %2, but %3 holds a %2</source>
        <translation>Das Rätsel verstößt gegen die Regeln: %1 zeigt den Kandidaten %2, aber %3 enthält eine %2</translation>
    </message>
    <message>
        <source>%1 is too large to be a puzzle file</source>
        <translation>%1 ist zu groß für eine Rätseldatei</translation>
    </message>
    <message>
        <source>Could not read %1: No such file or directory</source>
        <translation>%1 konnte nicht gelesen werden: Datei oder Verzeichnis nicht gefunden</translation>
    </message>
    <message>
        <source>The file %1 holds no puzzle.</source>
        <translation>Die Datei %1 enthält kein Rätsel.</translation>
    </message>
    <message>
        <source>The file %1 is not a whole recovery copy.</source>
        <translation>Die Datei %1 ist keine vollständige Wiederherstellungskopie.</translation>
    </message>
    <message>
        <source>The file %1 is a symbolic link, which no recovery copy is.</source>
        <translation>Die Datei %1 ist eine symbolische Verknüpfung und damit keine Wiederherstellungskopie.</translation>
    </message>
    <message>
        <source>Savepoint %1 of the board: %2</source>
        <translation>Sicherungspunkt %1 des Spielfelds: %2</translation>
    </message>
    <message>
        <source>the value %1 is missing or damaged</source>
        <translation>der Wert %1 fehlt oder ist beschädigt</translation>
    </message>
    <message>
        <source>no cell is empty, as none is in a board in play</source>
        <translation>kein Feld ist leer, wie es in einem Spielfeld im Spiel nie vorkommt</translation>
    </message>
</context>
<context>
    <name>CCollectionDlg</name>
    <message>
        <source>Choose a puzzle - %1</source>
        <extracomment>The title of the list of a collection&apos;s puzzles; %1 names the collection.</extracomment>
        <translation>Rätsel wählen - %1</translation>
    </message>
    <message>
        <source>Puzzles of the collection</source>
        <extracomment>The accessible name of the list of a collection&apos;s puzzles.</extracomment>
        <translation>Rätsel der Sammlung</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Spielen</translation>
    </message>
    <message>
        <source>%1 puzzles, %2 graded</source>
        <extracomment>%1 puzzles in all, of which %2 have been graded so far.</extracomment>
        <translation>%1 Rätsel, %2 eingestuft</translation>
    </message>
    <message>
        <source>%1 puzzles</source>
        <translation>%1 Rätsel</translation>
    </message>
</context>
<context>
    <name>CCollectionModel</name>
    <message>
        <source>Line %1 of the file</source>
        <translation>Zeile %1 der Datei</translation>
    </message>
    <message>
        <source>grading...</source>
        <extracomment>The level of a puzzle not graded yet.</extracomment>
        <translation>wird eingestuft …</translation>
    </message>
    <message>
        <source>...</source>
        <extracomment>The records of a puzzle not read yet.</extracomment>
        <translation>...</translation>
    </message>
    <message>
        <source>no</source>
        <extracomment>Whether a puzzle was played: never, only begun (given up), or solved.</extracomment>
        <translation>nein</translation>
    </message>
    <message>
        <source>begun</source>
        <translation>begonnen</translation>
    </message>
    <message>
        <source>solved</source>
        <translation>gelöst</translation>
    </message>
    <message>
        <source>No.</source>
        <extracomment>The column of the puzzles&apos; numbers.</extracomment>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Gespielt</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
</context>
<context>
    <name>CHelpViewer</name>
    <message>
        <source>Cellwick Help</source>
        <translation>Cellwick-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vor</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened: %2.</source>
        <translation>Die Hilfedatei %1 konnte nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>The help file %1 could not be read: %2.</source>
        <translation>Die Hilfedatei %1 konnte nicht gelesen werden: %2.</translation>
    </message>
</context>
<context>
    <name>CMainDlg</name>
    <message>
        <source>Shall I save this board first</source>
        <translation>Soll ich dieses Spielfeld zuerst speichern?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cellwick could not open the file
%1

%2</source>
        <translation>Cellwick konnte die Datei
%1
nicht öffnen.

%2</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Cellwick could not save the board to the file
%1

%2

The board has not been saved.</source>
        <translation>Cellwick konnte das Spielfeld nicht in der Datei
%1
speichern.

%2

Das Spielfeld wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>%1 has been changed by another program since you opened it. Replace it with this board?</source>
        <translation>%1 wurde seit dem Öffnen von einem anderen Programm geändert. Durch dieses Spielfeld ersetzen?</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Left-click to select, Right-click to remove</source>
        <translation>Linksklick wählt, Rechtsklick entfernt</translation>
    </message>
    <message>
        <source>Left-click to select, Right-click to toggle</source>
        <translation>Linksklick wählt, Rechtsklick streicht oder holt zurück</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Press Play to Continue</source>
        <translation>Spielen setzt das Spiel fort</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Gelöst</translation>
    </message>
    <message>
        <source>Press setup to setup a new board</source>
        <translation>Eingabe beginnt ein neues Spielfeld</translation>
    </message>
    <message>
        <source>Playing - %1:%2</source>
        <extracomment>The mode pane while the clock runs: %1 minutes, %2 seconds (two digits).</extracomment>
        <translation>Spiel – %1:%2</translation>
    </message>
    <message>
        <source>You solved it in %1 and %2!</source>
        <extracomment>%1 is &quot;N minutes&quot;, %2 is &quot;N seconds&quot;.</extracomment>
        <translation>Sie haben es in %1 und %2 gelöst!</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Geschafft</translation>
    </message>
    <message>
        <source>The puzzle breaks the rules: %1</source>
        <translation>Das Rätsel verstößt gegen die Regeln: %1</translation>
    </message>
    <message>
        <source>The clipboard holds no puzzle: %1</source>
        <translation>Die Zwischenablage enthält kein Rätsel: %1</translation>
    </message>
    <message>
        <source>Paste puzzle</source>
        <translation>Rätsel einfügen</translation>
    </message>
    <message>
        <source>Cellwick could not keep the high-contrast setting for its next start in the file
%1

The board keeps the look you chose until Cellwick ends.</source>
        <translation>Cellwick konnte die Einstellung für hohen Kontrast für den nächsten Start nicht in der Datei
%1
speichern.

Das Spielfeld behält die gewählte Darstellung, bis Cellwick beendet wird.</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Hoher Kontrast</translation>
    </message>
    <message>
        <source>Cellwick could not keep the appearance for its next start in the file
%1

The board keeps the look you chose until Cellwick ends.</source>
        <translation>Cellwick konnte das Erscheinungsbild für den nächsten Start nicht in der Datei
%1
speichern.

Das Spielfeld behält die gewählte Darstellung, bis Cellwick beendet wird.</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Erscheinungsbild</translation>
    </message>
    <message>
        <source>It is an unsaved board, with %1 on the clock.</source>
        <translation>Es ist ein ungespeichertes Spielfeld, die Uhr steht auf %1.</translation>
    </message>
    <message>
        <source>Cellwick did not close properly. Restore the board you were working on?</source>
        <translation>Cellwick wurde nicht richtig beendet. Das Spielfeld wiederherstellen, an dem Sie gearbeitet haben?</translation>
    </message>
    <message>
        <source>The copy has been put aside as
%1</source>
        <translation>Die Kopie wurde beiseitegelegt als
%1</translation>
    </message>
    <message>
        <source>The copy could not be put aside and stays where it is.</source>
        <translation>Die Kopie konnte nicht beiseitegelegt werden und bleibt, wo sie ist.</translation>
    </message>
    <message>
        <source>Cellwick did not close properly, and could not open the copy it kept of the board you were working on:
%1

%2

%3</source>
        <translation>Cellwick wurde nicht richtig beendet und konnte die Kopie des Spielfelds, an dem Sie gearbeitet haben, nicht öffnen:
%1

%2

%3</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Cellwick could not keep the dead-ends setting for its next start in the file
%1

The board keeps what you chose until Cellwick ends.</source>
        <translation>Cellwick konnte die Einstellung für das Markieren von Sackgassen für den nächsten Start nicht in der Datei
%1
speichern.

Das Spielfeld behält Ihre Wahl, bis Cellwick beendet wird.</translation>
    </message>
    <message>
        <source>Mark dead ends</source>
        <translation>Sackgassen markieren</translation>
    </message>
    <message>
        <source>Cellwick could not keep the level of the new puzzle for its next start in the file
%1

Same level again keeps it until Cellwick ends.</source>
        <translation>Cellwick konnte die Stufe des neuen Rätsels für den nächsten Start nicht in der Datei
%1
speichern.

Gleiche Stufe noch einmal behält sie, bis Cellwick beendet wird.</translation>
    </message>
    <message>
        <source>New puzzle</source>
        <translation>Neues Rätsel</translation>
    </message>
    <message>
        <source>Cellwick could not make a new puzzle.

The board stays as it was.</source>
        <translation>Cellwick konnte kein neues Rätsel erstellen.

Das Spielfeld bleibt, wie es war.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Making a new %1 puzzle...</source>
        <translation>Ein neues Rätsel der Stufe %1 wird erstellt …</translation>
    </message>
    <message>
        <source>Making today&apos;s %1 puzzle...</source>
        <translation>Das Rätsel des Tages (%1) entsteht …</translation>
    </message>
    <message>
        <source>Cellwick could not read its records of games. It has kept them as
%1
and begun new records.</source>
        <translation>Cellwick konnte seine Aufzeichnungen der Partien nicht lesen. Es hat sie aufbewahrt als
%1
und neue Aufzeichnungen begonnen.</translation>
    </message>
    <message>
        <source>Cellwick cannot write its records of games to
%1

%2

Play goes on; the games of this run are kept until Cellwick ends and written as soon as it can.</source>
        <translation>Cellwick kann seine Aufzeichnungen der Partien nicht schreiben in
%1

%2

Das Spiel geht weiter; die Partien dieser Sitzung werden aufbewahrt, bis Cellwick endet, und geschrieben, sobald es geht.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message numerus="yes">
        <source>Remove the records of all %n games? This cannot be undone.</source>
        <translation>
            <numerusform>Die Aufzeichnung der %n Partie entfernen? Das lässt sich nicht rückgängig machen.</numerusform>
            <numerusform>Die Aufzeichnungen aller %n Partien entfernen? Das lässt sich nicht rückgängig machen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Reset statistics</source>
        <translation>Statistik zurücksetzen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Cellwick could not finish looking for a step.</source>
        <translation>Cellwick konnte die Suche nach einem Schritt nicht beenden.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Looking for the next step...</source>
        <translation>Der nächste Schritt wird gesucht …</translation>
    </message>
    <message>
        <source>cellwick: the window&apos;s size and place could not be kept in %1</source>
        <extracomment>On standard error as the program ends; %1 is the settings file.</extracomment>
        <translation>cellwick: Größe und Lage des Fensters konnten nicht in %1 gespeichert werden</translation>
    </message>
    <message>
        <source>No highlight</source>
        <translation>Keine Hervorhebung</translation>
    </message>
    <message>
        <source>Highlighting %1</source>
        <translation>Die %1 ist hervorgehoben</translation>
    </message>
    <message>
        <source>Mark dead ends, on</source>
        <translation>Sackgassen markieren, an</translation>
    </message>
    <message>
        <source>Mark dead ends, off</source>
        <translation>Sackgassen markieren, aus</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <extracomment>%1 is the board&apos;s name, its file&apos;s name without the extension.</extracomment>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>It is %1, with %2 on the clock.</source>
        <extracomment>%1 is the board&apos;s name, its file&apos;s name without the extension; %2 the time on the clock (&quot;8 minutes 15 seconds&quot;).</extracomment>
        <translation>Es ist %1, die Uhr steht auf %2.</translation>
    </message>
    <message>
        <source>High contrast, on</source>
        <translation>Hoher Kontrast, an</translation>
    </message>
    <message>
        <source>High contrast, off</source>
        <translation>Hoher Kontrast, aus</translation>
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
        <translation>Cellwick konnte das Rätsel nicht in der Datei
%1
speichern.

%2</translation>
    </message>
    <message>
        <source>%1 holds the puzzle&apos;s givens, for other programs. Your digits, candidates and clock are kept only in a .SUD file: save the board as one to keep them.</source>
        <translation>%1 enthält die Vorgaben des Rätsels für andere Programme. Ihre Ziffern, Kandidaten und die Uhr hält nur eine .SUD-Datei fest: Speichern Sie das Spielfeld als eine, um sie zu behalten.</translation>
    </message>
    <message>
        <source>Grading the puzzles...</source>
        <translation>Die Rätsel werden eingestuft …</translation>
    </message>
    <message>
        <source>Making the puzzles...</source>
        <translation>Die Rätsel werden erzeugt …</translation>
    </message>
    <message>
        <source>Print puzzles</source>
        <translation>Rätsel drucken</translation>
    </message>
    <message>
        <source>Cellwick could not print the puzzles: %1</source>
        <extracomment>%1 says why printing failed.</extracomment>
        <translation>Cellwick konnte die Rätsel nicht drucken: %1</translation>
    </message>
    <message>
        <source>Puzzle %1 of the collection breaks the rules: %2</source>
        <extracomment>%1 is the puzzle&apos;s number in the collection, %2 the reason.</extracomment>
        <translation>Rätsel %1 der Sammlung verstößt gegen die Regeln: %2</translation>
    </message>
    <message>
        <source>Puzzle %1 of the collection is no puzzle: %2</source>
        <translation>Rätsel %1 der Sammlung ist kein Rätsel: %2</translation>
    </message>
    <message>
        <source>Savepoint %1 taken</source>
        <extracomment>Said in the hint pane once a savepoint is taken; %1 is its number.</extracomment>
        <translation>Sicherungspunkt %1 gesetzt</translation>
    </message>
    <message>
        <source>Back at savepoint %1</source>
        <extracomment>Said in the hint pane once the board is back at a savepoint; %1 is its number.</extracomment>
        <translation>Zurück bei Sicherungspunkt %1</translation>
    </message>
    <message>
        <source>Unchanged, %1</source>
        <extracomment>Said when going back to a savepoint changes nothing; %1 says why.</extracomment>
        <translation>Unverändert, %1</translation>
    </message>
    <message>
        <source>Savepoint %1</source>
        <extracomment>An item of Board › Back to savepoint; %1 is the savepoint&apos;s number.</extracomment>
        <translation>Sicherungspunkt %1</translation>
    </message>
    <message>
        <source>the clipboard</source>
        <extracomment>The title of the list of the puzzles pasted.</extracomment>
        <translation>die Zwischenablage</translation>
    </message>
    <message>
        <source>Why struck?</source>
        <translation>Warum gestrichen?</translation>
    </message>
    <message>
        <source>Looking for the steps that strike the candidates...</source>
        <translation>Die Schritte werden gesucht, die die Kandidaten streichen …</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Üben</translation>
    </message>
    <message>
        <source>Making a puzzle to practise %1...</source>
        <translation>Ein Rätsel zum Üben von %1 wird erstellt …</translation>
    </message>
    <message>
        <source>Looking for the likely typo in the givens...</source>
        <translation>Der wahrscheinliche Tippfehler in den Vorgaben wird gesucht …</translation>
    </message>
    <message>
        <source>Cellwick could not finish looking at the struck candidates.</source>
        <translation>Cellwick konnte die gestrichenen Kandidaten nicht fertig untersuchen.</translation>
    </message>
    <message>
        <source>A puzzle to practise %1. The steps before its first one are made.</source>
        <translation>Ein Rätsel zum Üben von %1. Die Schritte vor dem ersten davon sind gemacht.</translation>
    </message>
    <message>
        <source>Cellwick found no puzzle that needs %1 among %2 it tried: the techniques before it nearly always do its work first.

The board stays as it was.</source>
        <translation>Cellwick hat unter %2 versuchten Rätseln keines gefunden, das %1 braucht: Die Techniken davor erledigen ihre Arbeit fast immer zuerst.

Das Spielfeld bleibt, wie es war.</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Assistent</translation>
    </message>
    <message>
        <source>New puzzle: choose its level</source>
        <translation>Neues Rätsel: Schwierigkeitsgrad wählen</translation>
    </message>
</context>
<context>
    <name>CPrintPuzzlesDlg</name>
    <message>
        <source>Puzzle %1 - %2</source>
        <extracomment>The title of a printed puzzle of a collection: its number there and its level.</extracomment>
        <translation>Rätsel %1 – %2</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <extracomment>The title of a printed new puzzle: its number in the booklet and its level.</extracomment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Cellwick puzzles</source>
        <translation>Cellwick-Rätsel</translation>
    </message>
    <message>
        <source>the printer could not start a print job.</source>
        <translation>der Drucker konnte keinen Druckauftrag beginnen.</translation>
    </message>
    <message>
        <source>Solutions</source>
        <translation>Lösungen</translation>
    </message>
    <message>
        <source>the pages could not be finished.</source>
        <translation>die Seiten konnten nicht fertiggestellt werden.</translation>
    </message>
    <message>
        <source>Print puzzles</source>
        <translation>Rätsel drucken</translation>
    </message>
    <message>
        <source>&amp;New puzzles</source>
        <translation>&amp;Neue Rätsel</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>The accessible name of the list of levels of the new puzzles.</extracomment>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>How many</source>
        <extracomment>The accessible name of the number of new puzzles.</extracomment>
        <translation>Wie viele</translation>
    </message>
    <message>
        <source>From the &amp;collection</source>
        <translation>Aus der &amp;Sammlung</translation>
    </message>
    <message>
        <source>From puzzle</source>
        <extracomment>The accessible names of the first and last puzzle of the collection to print.</extracomment>
        <translation>Ab Rätsel</translation>
    </message>
    <message>
        <source>To puzzle</source>
        <translation>Bis Rätsel</translation>
    </message>
    <message>
        <source>to</source>
        <extracomment>Between the first and the last puzzle of the collection to print.</extracomment>
        <translation>bis</translation>
    </message>
    <message>
        <source>Puzzles a &amp;page:</source>
        <translation>Rätsel je &amp;Seite:</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken …</translation>
    </message>
    <message>
        <source>The solutions are printed on the last pages.</source>
        <extracomment>What the booklet holds besides the puzzles.</extracomment>
        <translation>Die Lösungen werden auf den letzten Seiten gedruckt.</translation>
    </message>
</context>
<context>
    <name>CQtPrompt</name>
    <message>
        <source>Sudoku Files (*.SUD *.sud);;Puzzles of other programs (*.sdk *.sdm *.ss *.txt *.xml *.opensudoku);;All Files (*)</source>
        <extracomment>Three filters, split at &quot;;;&quot;; the patterns in brackets stay as they are.</extracomment>
        <translation>Sudoku-Dateien (*.SUD *.sud);;Rätsel anderer Programme (*.sdk *.sdm *.ss *.txt *.xml *.opensudoku);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Sudoku Files (*.SUD *.sud);;The puzzle&apos;s givens for other programs (*.sdk);;All Files (*)</source>
        <extracomment>Three filters, split at &quot;;;&quot;; the patterns in brackets stay as they are.</extracomment>
        <translation>Sudoku-Dateien (*.SUD *.sud);;Die Vorgaben des Rätsels für andere Programme (*.sdk);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>CSettings</name>
    <message>
        <source>cellwick: %1; the settings are the defaults, and changes to them are not kept</source>
        <extracomment>On standard error; %1 says what is wrong with the settings file.</extracomment>
        <translation>cellwick: %1; es gelten die Standardeinstellungen, und Änderungen daran werden nicht gespeichert</translation>
    </message>
</context>
<context>
    <name>CStatisticsDlg</name>
    <message>
        <source>Solved</source>
        <translation>Gelöst</translation>
    </message>
    <message>
        <source>Solved without help</source>
        <translation>Ohne Hilfe gelöst</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Gespielt</translation>
    </message>
    <message>
        <source>Without help</source>
        <translation>Ohne Hilfe</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Median</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Letzte</translation>
    </message>
    <message>
        <source>Figures by level</source>
        <translation>Zahlen nach Stufe</translation>
    </message>
    <message>
        <source>&amp;Levels</source>
        <translation>&amp;Stufen</translation>
    </message>
    <message>
        <source>Chart of solve times</source>
        <translation>Diagramm der Lösungszeiten</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Best solve times by day</source>
        <translation>Beste Lösungszeiten nach Tagen</translation>
    </message>
    <message>
        <source>Solve &amp;times</source>
        <translation>Lösungs&amp;zeiten</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Help used</source>
        <translation>Genutzte Hilfe</translation>
    </message>
    <message>
        <source>Last games</source>
        <translation>Letzte Partien</translation>
    </message>
    <message>
        <source>&amp;Play again</source>
        <translation>&amp;Noch einmal spielen</translation>
    </message>
    <message>
        <source>Plays the puzzle of the game chosen above again, from its givens</source>
        <translation>Spielt das Rätsel der oben gewählten Partie noch einmal, von seinen Vorgaben an</translation>
    </message>
    <message>
        <source>Last &amp;games</source>
        <translation>Letzte &amp;Partien</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren …</translation>
    </message>
    <message>
        <source>Saves every game as a CSV file for a spreadsheet</source>
        <translation>Speichert alle Partien als CSV-Datei für eine Tabellenkalkulation</translation>
    </message>
    <message>
        <source>&amp;Reset...</source>
        <translation>&amp;Zurücksetzen …</translation>
    </message>
    <message>
        <source>Removes the records of every game, after asking</source>
        <translation>Entfernt die Aufzeichnungen aller Partien, nach einer Rückfrage</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Reading the records...</source>
        <translation>Die Aufzeichnungen werden gelesen …</translation>
    </message>
    <message>
        <source>Cellwick could not export the games to the file
%1

%2</source>
        <translation>Cellwick konnte die Partien nicht in die Datei exportieren
%1

%2</translation>
    </message>
    <message>
        <source>Gave up</source>
        <translation>Aufgegeben</translation>
    </message>
    <message numerus="yes">
        <source>%n games played.</source>
        <translation>
            <numerusform>%n Partie gespielt.</numerusform>
            <numerusform>%n Partien gespielt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Streak of days with a solved puzzle, now %1, longest %2.</source>
        <translation>Tage nacheinander mit gelöstem Rätsel, jetzt %1, am längsten %2.</translation>
    </message>
    <message>
        <source>Streak of days with Today&apos;s puzzle solved, now %1, longest %2.</source>
        <translation>Tage nacheinander mit gelöstem Rätsel des Tages, jetzt %1, am längsten %2.</translation>
    </message>
    <message>
        <source>The best time of each day per level. The table below holds the same figures.</source>
        <translation>Die beste Zeit jedes Tages je Stufe. Die Tabelle darunter enthält dieselben Zahlen.</translation>
    </message>
    <message>
        <source>Technique</source>
        <translation>Technik</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partien</translation>
    </message>
    <message>
        <source>Techniques your hints named most</source>
        <translation>Die Techniken, die Ihre Hinweise am häufigsten nannten</translation>
    </message>
    <message>
        <source>Pra&amp;ctise</source>
        <translation>&amp;Üben</translation>
    </message>
    <message>
        <source>A new puzzle that needs the technique chosen above, started just before it</source>
        <translation>Ein neues Rätsel, das die oben gewählte Technik braucht, begonnen kurz davor</translation>
    </message>
    <message>
        <source>Lear&amp;ning</source>
        <translation>&amp;Lernen</translation>
    </message>
</context>
<context>
    <name>CStepsDlg</name>
    <message>
        <source>Steps</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <source>Steps to the end</source>
        <translation>Schritte bis zum Ende</translation>
    </message>
    <message>
        <source>&amp;Next step</source>
        <translation>&amp;Nächster Schritt</translation>
    </message>
    <message>
        <source>Reveals the next step of the way through: its technique and where</source>
        <translation>Zeigt den nächsten Schritt des Lösungswegs: seine Technik und wo</translation>
    </message>
    <message>
        <source>Finding the steps from the board as it stands...</source>
        <translation>Die Schritte vom Spielfeld, wie es jetzt steht, werden gesucht …</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>1 step from the board as it stands to the end.</source>
        <translation>1 Schritt vom Spielfeld, wie es jetzt steht, bis zum Ende.</translation>
    </message>
    <message numerus="yes">
        <source>%n steps from the board as it stands to the end.</source>
        <translation>
            <numerusform>%n Schritt vom Spielfeld, wie es jetzt steht, bis zum Ende.</numerusform>
            <numerusform>%n Schritte vom Spielfeld, wie es jetzt steht, bis zum Ende.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 step from the board as it stands, and then no technique Cellwick knows goes on.</source>
        <translation>1 Schritt vom Spielfeld, wie es jetzt steht, und dann kommt keine Technik weiter, die Cellwick kennt.</translation>
    </message>
    <message numerus="yes">
        <source>%n steps from the board as it stands, and then no technique Cellwick knows goes on.</source>
        <translation>
            <numerusform>%n Schritt vom Spielfeld, wie es jetzt steht, und dann kommt keine Technik weiter, die Cellwick kennt.</numerusform>
            <numerusform>%n Schritte vom Spielfeld, wie es jetzt steht, und dann kommt keine Technik weiter, die Cellwick kennt.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 is not revealed yet.</source>
        <translation>1 ist noch nicht aufgedeckt.</translation>
    </message>
    <message numerus="yes">
        <source>%n are not revealed yet.</source>
        <translation>
            <numerusform>%n ist noch nicht aufgedeckt.</numerusform>
            <numerusform>%n sind noch nicht aufgedeckt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Cellwick keeps the pencil marks of a Sudoku puzzle you solve by hand.</source>
        <translation>Cellwick führt die Bleistiftnotizen eines Sudoku, das Sie von Hand lösen.</translation>
    </message>
    <message>
        <source>Print this help and end.</source>
        <translation>Diese Hilfe ausgeben und beenden.</translation>
    </message>
    <message>
        <source>Print the program&apos;s version and end.</source>
        <translation>Die Version des Programms ausgeben und beenden.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The name of the argument in the help; &quot;[FILE]&quot; below is the same name.</extracomment>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[DATEI]</translation>
    </message>
    <message>
        <source>Too many arguments: Cellwick opens one puzzle file at a time.</source>
        <translation>Zu viele Argumente: Cellwick öffnet jeweils nur eine Rätseldatei.</translation>
    </message>
    <message>
        <source>The puzzle file&apos;s name is empty.</source>
        <translation>Der Name der Rätseldatei ist leer.</translation>
    </message>
    <message>
        <source>A puzzle file (.SUD, or a puzzle, position or collection of another program) to open once the splash screen has gone; a collection offers its puzzles.</source>
        <translation>Eine Rätseldatei (.SUD, oder ein Rätsel, ein Spielstand oder eine Sammlung eines anderen Programms), die nach dem Startbildschirm geöffnet wird; eine Sammlung bietet ihre Rätsel an.</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Could not read %1: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 is too large: more than %2 bytes</source>
        <translation>%1 ist zu groß: mehr als %2 Byte</translation>
    </message>
    <message>
        <source>Could not write %1: it is not a regular file</source>
        <translation>%1 konnte nicht geschrieben werden: Es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 ist schreibgeschützt</translation>
    </message>
    <message>
        <source>Could not read %1: it is not a regular file</source>
        <translation>%1 konnte nicht gelesen werden: Es ist keine reguläre Datei</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>CELLWICK.HLP</source>
        <extracomment>The help file in this language, which lies beside the English one: CELLWICK_ and the language&apos;s code.</extracomment>
        <translation>CELLWICK_de.HLP</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>rows %1</source>
        <translation>Zeilen %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>columns %1</source>
        <translation>Spalten %1</translation>
    </message>
    <message>
        <source>box %1</source>
        <translation>Block %1</translation>
    </message>
    <message>
        <source>boxes %1</source>
        <translation>Blöcke %1</translation>
    </message>
    <message>
        <source>Naked single</source>
        <translation>Nackter Einer</translation>
    </message>
    <message>
        <source>Hidden single</source>
        <translation>Versteckter Einer</translation>
    </message>
    <message>
        <source>Pointing triple</source>
        <translation>Zeigendes Tripel</translation>
    </message>
    <message>
        <source>Pointing pair</source>
        <translation>Zeigendes Paar</translation>
    </message>
    <message>
        <source>Claiming triple</source>
        <translation>Beanspruchendes Tripel</translation>
    </message>
    <message>
        <source>Claiming pair</source>
        <translation>Beanspruchendes Paar</translation>
    </message>
    <message>
        <source>%1 goes in %2</source>
        <translation>%1 kommt in %2</translation>
    </message>
    <message>
        <source>%1 is struck from %2</source>
        <translation>%1 wird in %2 gestrichen</translation>
    </message>
    <message>
        <source>%1 are struck from %2</source>
        <translation>%1 werden in %2 gestrichen</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>Look at the %1s.</source>
        <translation>Sehen Sie sich die %1 an.</translation>
    </message>
    <message>
        <source>Look at %1.</source>
        <translation>Sehen Sie sich %1 an.</translation>
    </message>
    <message>
        <source>%1 with the %2s.</source>
        <translation>%1 mit der %2.</translation>
    </message>
    <message>
        <source>%1 in %2.</source>
        <translation>%1 in %2.</translation>
    </message>
    <message>
        <source>%1 with the %2s. %3.</source>
        <translation>%1 mit der %2. %3.</translation>
    </message>
    <message>
        <source>%1 in %2. %3.</source>
        <translation>%1 in %2. %3.</translation>
    </message>
    <message>
        <source>Finned X-wing</source>
        <translation>X-Wing mit Flosse</translation>
    </message>
    <message>
        <source>Sashimi X-wing</source>
        <translation>Sashimi-X-Wing</translation>
    </message>
    <message>
        <source>Finned swordfish</source>
        <translation>Schwertfisch mit Flosse</translation>
    </message>
    <message>
        <source>Sashimi swordfish</source>
        <translation>Sashimi-Schwertfisch</translation>
    </message>
    <message>
        <source>Finned jellyfish</source>
        <translation>Qualle mit Flosse</translation>
    </message>
    <message>
        <source>Sashimi jellyfish</source>
        <translation>Sashimi-Qualle</translation>
    </message>
    <message>
        <source>%1 This rests on the puzzle having exactly one solution.</source>
        <translation>%1 Das setzt voraus, dass das Rätsel genau eine Lösung hat.</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>die %1 in %2</translation>
    </message>
    <message>
        <source>%1 in one of %2</source>
        <translation>die %1 in einem der Felder %2</translation>
    </message>
    <message>
        <source>%1 would be both true and false</source>
        <translation>%1 wäre zugleich wahr und falsch</translation>
    </message>
    <message>
        <source>%1 would have no digit left</source>
        <translation>das Feld in %1 hätte keine Ziffer mehr</translation>
    </message>
    <message>
        <source>%1 would have no place left for %2</source>
        <translation>%1 hätte keinen Platz mehr für die %2</translation>
    </message>
    <message>
        <source>Doubly linked ALS-XZ</source>
        <translation>Doppelt verbundenes ALS-XZ</translation>
    </message>
    <message>
        <source>If %1 is false, the links make %2 true, so at least one of the two is true and %3. The chain is %4</source>
        <translation>Ist %1 falsch, machen die Verknüpfungen %2 wahr, also ist mindestens eine der beiden wahr, und %3. Die Kette ist %4</translation>
    </message>
    <message>
        <source>The loop closes, so each of its weak links has exactly one true end, and %1. The loop is %2</source>
        <translation>Die Schleife ist geschlossen, also hat jede ihrer schwachen Verknüpfungen genau ein wahres Ende, und %1. Die Schleife ist %2</translation>
    </message>
    <message>
        <source>If %1 were false, the loop would make it true, so %2. The loop is %3</source>
        <translation>Wäre %1 falsch, würde die Schleife sie wahr machen. Das heißt, %2. Die Schleife ist %3</translation>
    </message>
    <message>
        <source>Whichever digit %1 holds, the set its links join to that digit loses it and so holds %2, so %3. The chains are %4</source>
        <translation>Welche Ziffer das Feld in %1 auch enthält, die Menge, mit der ihre Verknüpfungen diese Ziffer verbinden, verliert sie und enthält daher die %2. Das heißt, %3. Die Ketten sind %4</translation>
    </message>
    <message>
        <source>The chains are %1</source>
        <translation>Die Ketten sind %1</translation>
    </message>
    <message>
        <source>The net is %1</source>
        <translation>Das Netz ist %1</translation>
    </message>
    <message>
        <source>If %1 were true, %2, so %3. %4</source>
        <translation>Wäre %1 wahr, so käme es zum Widerspruch. %2. Das heißt, %3. %4</translation>
    </message>
    <message>
        <source>If %1 were false, %2, so %3. %4</source>
        <translation>Wäre %1 falsch, so käme es zum Widerspruch. %2. Das heißt, %3. %4</translation>
    </message>
    <message>
        <source>Whether %1 is true or false, both branches lead to this, so %2. %3</source>
        <translation>Ob %1 wahr ist oder falsch, beide Zweige führen hierzu. Das heißt, %2. %3</translation>
    </message>
    <message>
        <source>Whichever digit %1 holds, every branch leads to this, so %2. %3</source>
        <translation>Welche Ziffer das Feld in %1 auch enthält, jeder Zweig führt hierzu. Das heißt, %2. %3</translation>
    </message>
    <message>
        <source>Wherever %1 goes in %2, every branch leads to this, so %3. %4</source>
        <translation>Wo immer die %1 in %2 steht, jeder Zweig führt hierzu. Das heißt, %3. %4</translation>
    </message>
    <message>
        <source>Each cell of the chain holds %1 or %2 and sees the next, so the two digits take turns along it and its ends hold one each, and %3. The chain is %4</source>
        <translation>Jedes Feld der Kette enthält die %1 oder die %2 und sieht das nächste, also wechseln sich die beiden Ziffern entlang der Kette ab, ihre Enden enthalten je eine davon, und %3. Die Kette ist %4</translation>
    </message>
    <message>
        <source>row %1, columns %2</source>
        <translation>Zeile %1, Spalten %2</translation>
    </message>
    <message>
        <source>rows %1, column %2</source>
        <translation>Zeilen %1, Spalte %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n other cells</source>
        <translation>
            <numerusform>%1 und %n weiteres Feld</numerusform>
            <numerusform>%1 und %n weitere Felder</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 from %2 to %3. %4.</source>
        <translation>%1 von %2 bis %3. %4.</translation>
    </message>
    <message>
        <source>%1 from %2 to %3.</source>
        <translation>%1 von %2 bis %3.</translation>
    </message>
    <message>
        <source>%1 through %2. %3.</source>
        <translation>%1 durch %2. %3.</translation>
    </message>
    <message>
        <source>%1 through %2.</source>
        <translation>%1 durch %2.</translation>
    </message>
    <message>
        <source>%1 empty</source>
        <translation>%1 leer</translation>
    </message>
    <message>
        <source>no %1 in %2</source>
        <translation>keine %1 in %2</translation>
    </message>
    <message>
        <source>The %1s of %2 all lie in %3, so no other cell of %3 can be %1.</source>
        <translation>Alle %1 von %2 liegen in %3, also kann kein anderes Feld von %3 eine %1 sein.</translation>
    </message>
    <message>
        <source>%1 of %2s</source>
        <translation>%1 der %2</translation>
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
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Fiendish</source>
        <translation>Teuflisch</translation>
    </message>
    <message>
        <source>Beyond</source>
        <translation>Extrem</translation>
    </message>
    <message>
        <source>Diabolical</source>
        <translation>Höllisch</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Board</source>
        <translation>&amp;Spielfeld</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Modus</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Appearance</source>
        <translation>&amp;Erscheinungsbild</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Restart play</source>
        <translation>Spiel neu beginnen</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Öffnen …</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter …</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Copy puzzle</source>
        <translation>Rätsel kopieren</translation>
    </message>
    <message>
        <source>Paste puzzle</source>
        <translation>Rätsel einfügen</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken …</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;High contrast</source>
        <translation>&amp;Hoher Kontrast</translation>
    </message>
    <message>
        <source>&amp;Follow the desktop</source>
        <translation>Der &amp;Arbeitsumgebung folgen</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Hell</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Dunkel</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Überblick</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Themen</translation>
    </message>
    <message>
        <source>What New?</source>
        <translation>Was ist neu?</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über Cellwick</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>New puzzle</source>
        <translation>Neues Rätsel</translation>
    </message>
    <message>
        <source>Highlight &amp;digit</source>
        <translation>&amp;Ziffer hervorheben</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Leicht</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Mittel</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Schwer</translation>
    </message>
    <message>
        <source>&amp;Fiendish</source>
        <translation>&amp;Teuflisch</translation>
    </message>
    <message>
        <source>&amp;Same level again</source>
        <translation>&amp;Gleiche Stufe noch einmal</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Keine</translation>
    </message>
    <message>
        <source>&amp;Mark dead ends</source>
        <translation>&amp;Sackgassen markieren</translation>
    </message>
    <message>
        <source>&amp;Today&apos;s puzzle</source>
        <translation>&amp;Rätsel des Tages</translation>
    </message>
    <message>
        <source>Statistics...</source>
        <translation>Statistik …</translation>
    </message>
    <message>
        <source>&amp;Diabolical</source>
        <translation>&amp;Höllisch</translation>
    </message>
    <message>
        <source>%1, submenu</source>
        <translation>%1, Untermenü</translation>
    </message>
    <message>
        <source>%1, off</source>
        <translation>%1, aus</translation>
    </message>
    <message>
        <source>&amp;Back to savepoint</source>
        <translation>&amp;Zurück zum Sicherungspunkt</translation>
    </message>
    <message>
        <source>C&amp;olour</source>
        <translation>&amp;Farbe</translation>
    </message>
    <message>
        <source>Next puzzle in the collection</source>
        <translation>Nächstes Rätsel der Sammlung</translation>
    </message>
    <message>
        <source>Copy position</source>
        <translation>Spielstand kopieren</translation>
    </message>
    <message>
        <source>Print puzzles...</source>
        <translation>Rätsel drucken …</translation>
    </message>
    <message>
        <source>Savepoint</source>
        <translation>Sicherungspunkt</translation>
    </message>
    <message>
        <source>&amp;Last savepoint</source>
        <translation>&amp;Letzter Sicherungspunkt</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>&amp;Grün</translation>
    </message>
    <message>
        <source>&amp;Blue</source>
        <translation>&amp;Blau</translation>
    </message>
    <message>
        <source>&amp;Orange</source>
        <translation>&amp;Orange</translation>
    </message>
    <message>
        <source>G&amp;rey</source>
        <translation>Gr&amp;au</translation>
    </message>
    <message>
        <source>&amp;Pink</source>
        <translation>&amp;Rosa</translation>
    </message>
    <message>
        <source>&amp;Yellow</source>
        <translation>G&amp;elb</translation>
    </message>
    <message>
        <source>&amp;Clear colours</source>
        <translation>&amp;Farben entfernen</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Üben</translation>
    </message>
    <message>
        <source>Why struck?</source>
        <translation>Warum gestrichen?</translation>
    </message>
    <message>
        <source>&amp;Steps...</source>
        <translation>Schr&amp;itte …</translation>
    </message>
    <message>
        <source>Why?</source>
        <translation>Warum?</translation>
    </message>
</context>
<context>
    <name>Proof</name>
    <message>
        <source>Row %1, column %2 cannot be %3.</source>
        <translation>In Zeile %1, Spalte %2 kann keine %3 stehen.</translation>
    </message>
    <message>
        <source>%1 belongs in row %2, column %3.</source>
        <translation>Die %1 gehört in Zeile %2, Spalte %3.</translation>
    </message>
    <message>
        <source>%1 can only be %2</source>
        <translation>%1 kann nur %2 sein</translation>
    </message>
    <message>
        <source>the only place left for %1 in %2 is %3</source>
        <translation>der einzige Platz für %1 in %2 ist %3</translation>
    </message>
    <message>
        <source>%1 has no digit left</source>
        <translation>%1 hat keine Ziffer mehr</translation>
    </message>
    <message>
        <source>%1 has no place left in %2</source>
        <translation>%1 hat keinen Platz mehr in %2</translation>
    </message>
    <message>
        <source>%1 has no place left for %2</source>
        <translation>%1 hat keinen Platz mehr für %2</translation>
    </message>
    <message>
        <source>As the board stands, %1.</source>
        <translation>%1, so wie das Spielfeld jetzt steht.</translation>
    </message>
    <message numerus="yes">
        <source>%n more deductions follow.</source>
        <translation>
            <numerusform>Es folgt %n weiterer Schluss.</numerusform>
            <numerusform>Es folgen %n weitere Schlüsse.</numerusform>
        </translation>
    </message>
    <message>
        <source>With %1 there, %2.</source>
        <translation>%2, wenn dort die %1 steht.</translation>
    </message>
    <message>
        <source>Without it, %2.</source>
        <translation>%2, wenn sie dort fehlt.</translation>
    </message>
    <message>
        <source>With %1 there, a step follows.</source>
        <translation>Steht dort die %1, folgt ein Schritt.</translation>
    </message>
    <message>
        <source>Without it, a step follows.</source>
        <translation>Fehlt sie dort, folgt ein Schritt.</translation>
    </message>
    <message numerus="yes">
        <source>%n more deductions follow, and then %1.</source>
        <translation>
            <numerusform>Es folgt %n weiterer Schluss, und %1.</numerusform>
            <numerusform>Es folgen %n weitere Schlüsse, und %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Also %1.</source>
        <translation>Auch %1.</translation>
    </message>
    <message>
        <source>Then %1.</source>
        <translation>Und %1.</translation>
    </message>
    <message>
        <source>So %1.</source>
        <translation>Und %1.</translation>
    </message>
</context>
<context>
    <name>PuzzleText</name>
    <message>
        <source>it holds the byte %1, which is not UTF-8 text, at line %2, column %3</source>
        <translation>der Text enthält das Byte %1, das kein UTF-8-Text ist, in Zeile %2, Spalte %3</translation>
    </message>
    <message>
        <source>it holds the control character %1 at line %2, column %3</source>
        <translation>der Text enthält das Steuerzeichen %1 in Zeile %2, Spalte %3</translation>
    </message>
    <message>
        <source>it holds the character &quot;%1&quot; (%2) at line %3, column %4</source>
        <translation>der Text enthält das Zeichen %1 (%2) in Zeile %3, Spalte %4</translation>
    </message>
    <message>
        <source>the text is empty</source>
        <translation>der Text ist leer</translation>
    </message>
    <message>
        <source>it has no cells, a puzzle has 81</source>
        <translation>der Text hat keine Felder, ein Rätsel hat 81</translation>
    </message>
    <message>
        <source>it has 1 cell, a puzzle has 81</source>
        <translation>der Text hat 1 Feld, ein Rätsel hat 81</translation>
    </message>
    <message numerus="yes">
        <source>it has %n cells, a puzzle has 81</source>
        <translation>
            <numerusform>der Text hat %n Feld, ein Rätsel hat 81</numerusform>
            <numerusform>der Text hat %n Felder, ein Rätsel hat 81</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 appears twice in row %2</source>
        <translation>die %1 steht zweimal in Zeile %2</translation>
    </message>
    <message>
        <source>%1 appears twice in column %2</source>
        <translation>die %1 steht zweimal in Spalte %2</translation>
    </message>
    <message>
        <source>%1 appears twice in box %2</source>
        <translation>die %1 steht zweimal in Block %2</translation>
    </message>
    <message>
        <source>line %1 holds a tenth row of cells, a grid has nine</source>
        <translation>Textzeile %1 enthält eine zehnte Zeile von Feldern, ein Gitter hat neun</translation>
    </message>
    <message numerus="yes">
        <source>the grid ends at line %1 after %n rows of cells, it has nine</source>
        <translation>
            <numerusform>das Gitter endet in Textzeile %1 nach %n Zeile von Feldern, es hat neun</numerusform>
            <numerusform>das Gitter endet in Textzeile %1 nach %n Zeilen von Feldern, es hat neun</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it has %n cells, a grid has 81; the last is at line %1, column %2</source>
        <translation>
            <numerusform>der Text hat %n Feld, ein Gitter hat 81; das letzte steht in Textzeile %1, Spalte %2</numerusform>
            <numerusform>der Text hat %n Felder, ein Gitter hat 81; das letzte steht in Textzeile %1, Spalte %2</numerusform>
        </translation>
    </message>
    <message>
        <source>the candidates %1 of %2 at line %3, column %4 hold the %5 twice</source>
        <translation>die Kandidaten %1 von %2 in Textzeile %3, Spalte %4 enthalten die %5 zweimal</translation>
    </message>
    <message numerus="yes">
        <source>it has %n cells, a grid of candidates has 729</source>
        <translation>
            <numerusform>der Text hat %n Feld, ein Gitter der Kandidaten hat 729</numerusform>
            <numerusform>der Text hat %n Felder, ein Gitter der Kandidaten hat 729</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it has %n cells, a puzzle and its position have 162</source>
        <translation>
            <numerusform>der Text hat %n Feld, ein Rätsel mit seinem Spielstand hat 162</numerusform>
            <numerusform>der Text hat %n Felder, ein Rätsel mit seinem Spielstand hat 162</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; cell %2, the last, is at line %3, column %4</source>
        <translation>%1; Feld %2, das letzte, steht in Textzeile %3, Spalte %4</translation>
    </message>
    <message>
        <source>%1; cell %2, one too many, is at line %3, column %4</source>
        <translation>%1; Feld %2, eines zu viel, steht in Textzeile %3, Spalte %4</translation>
    </message>
    <message>
        <source>the given %1 at %2 is missing from the position (line %3, column %4)</source>
        <translation>die Vorgabe %1 in %2 fehlt im Spielstand (Textzeile %3, Spalte %4)</translation>
    </message>
    <message>
        <source>the given %1 at %2 is a %3 in the position (line %4, column %5)</source>
        <translation>die Vorgabe %1 in %2 ist im Spielstand eine %3 (Textzeile %4, Spalte %5)</translation>
    </message>
    <message>
        <source>the %1 at line %2, column %3 stands where the candidate %4 of %5 or a &apos;.&apos; belongs</source>
        <translation>die %1 in Textzeile %2, Spalte %3 steht, wo der Kandidat %4 von %5 oder ein &apos;.&apos; hingehört</translation>
    </message>
    <message>
        <source>the line %1 has %2 fields of HoDoKu&apos;s library form, which has its cells in the fourth</source>
        <translation>Textzeile %1 hat %2 Abschnitte der Bibliotheksform von HoDoKu, deren Felder im vierten stehen</translation>
    </message>
    <message>
        <source>the &apos;+&apos; at line %1, column %2 stands before no digit</source>
        <translation>das &apos;+&apos; in Textzeile %1, Spalte %2 steht vor keiner Ziffer</translation>
    </message>
    <message>
        <source>%1 (line %2, columns %3 to %4)</source>
        <translation>%1 (Textzeile %2, Spalten %3 bis %4)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; at line %2, column %3 is no struck candidate, which is a digit, a row and a column, as 523</source>
        <translation>%1 in Textzeile %2, Spalte %3 ist kein gestrichener Kandidat, der aus einer Ziffer, einer Zeile und einer Spalte besteht, wie 523</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>line %1 has 1 cell, a row has 9</source>
        <translation>Textzeile %1 hat 1 Feld, eine Zeile hat 9</translation>
    </message>
    <message numerus="yes">
        <source>line %1 has %n cells, a row has 9</source>
        <translation>
            <numerusform>Textzeile %1 hat %n Feld, eine Zeile hat 9</numerusform>
            <numerusform>Textzeile %1 hat %n Felder, eine Zeile hat 9</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2 at line %3 and %4 at line %5)</source>
        <translation>%1 (%2 in Textzeile %3 und %4 in Textzeile %5)</translation>
    </message>
    <message>
        <source>%1 shows the candidate %2, but %3 holds a %2 (line %4)</source>
        <translation>%1 zeigt den Kandidaten %2, aber %3 enthält eine %2 (Textzeile %4)</translation>
    </message>
    <message>
        <source>it is XML, but no OpenSudoku collection: its first element is &lt;%1&gt;, at line %2</source>
        <translation>der Text ist XML, aber keine Sammlung von OpenSudoku: sein erstes Element ist &lt;%1&gt;, in Zeile %2</translation>
    </message>
    <message>
        <source>the XML breaks off at line %1</source>
        <translation>das XML bricht in Zeile %1 ab</translation>
    </message>
    <message>
        <source>the XML is broken at line %1</source>
        <translation>das XML ist in Zeile %1 fehlerhaft</translation>
    </message>
    <message>
        <source>the OpenSudoku collection holds no game</source>
        <translation>die Sammlung von OpenSudoku enthält kein Spiel</translation>
    </message>
    <message>
        <source>The file %1 holds no puzzle: %2</source>
        <translation>Die Datei %1 enthält kein Rätsel: %2</translation>
    </message>
    <message>
        <source>No solution</source>
        <translation>Keine Lösung</translation>
    </message>
    <message>
        <source>Several solutions</source>
        <translation>Mehrere Lösungen</translation>
    </message>
    <message>
        <source>Breaks the rules</source>
        <translation>Verstößt gegen die Regeln</translation>
    </message>
    <message>
        <source>No puzzle</source>
        <translation>Kein Rätsel</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>1 hint</source>
        <translation>1 Hinweis</translation>
    </message>
    <message numerus="yes">
        <source>%n hints</source>
        <translation>
            <numerusform>%n Hinweis</numerusform>
            <numerusform>%n Hinweise</numerusform>
        </translation>
    </message>
    <message>
        <source>1 Check</source>
        <translation>1-mal Prüfen</translation>
    </message>
    <message numerus="yes">
        <source>%n Checks</source>
        <translation>
            <numerusform>%n-mal Prüfen</numerusform>
            <numerusform>%n-mal Prüfen</numerusform>
        </translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>No puzzle was solved in these days.</source>
        <translation>In diesen Tagen wurde kein Rätsel gelöst.</translation>
    </message>
    <message>
        <source>A first best time for %1, %2.</source>
        <extracomment>The same, said by a screen reader, without a colon: %2 is &quot;7 minutes 42 seconds&quot;.</extracomment>
        <translation>Eine erste Bestzeit für %1, %2.</translation>
    </message>
    <message>
        <source>A new best time for %1, %2, %3 faster than before.</source>
        <extracomment>The same, said by a screen reader, without a colon: %2 is &quot;7 minutes 42 seconds&quot;, %3 &quot;31 seconds&quot;.</extracomment>
        <translation>Eine neue Bestzeit für %1, %2, %3 schneller als bisher.</translation>
    </message>
    <message>
        <source>A first best time for %1: %2.</source>
        <extracomment>%1 is the level (&quot;Hard&quot;), %2 the time (&quot;7:42&quot;): the level&apos;s first solved puzzle.</extracomment>
        <translation>Eine erste Bestzeit für %1: %2.</translation>
    </message>
    <message>
        <source>A new best time for %1: %2, %3 faster than before.</source>
        <extracomment>%1 is the level (&quot;Hard&quot;), %2 the new best time (&quot;7:42&quot;), %3 how much faster (&quot;0:31&quot;).</extracomment>
        <translation>Eine neue Bestzeit für %1: %2, %3 schneller als bisher.</translation>
    </message>
</context>
<context>
    <name>Teacher</name>
    <message>
        <source>%1 The puzzle&apos;s one solution has %2 there, but no short chain from the board shows why.</source>
        <translation>%1 Die einzige Lösung des Rätsels hat dort eine %2, aber keine kurze Kette vom Spielfeld aus zeigt, warum.</translation>
    </message>
    <message>
        <source>%1 It is the digit of the puzzle&apos;s one solution there, but no short chain from the board shows why.</source>
        <translation>%1 Sie ist dort die Ziffer der einzigen Lösung des Rätsels, aber keine kurze Kette vom Spielfeld aus zeigt, warum.</translation>
    </message>
    <message>
        <source>%1 is struck rightly. A naked single puts %2 in %3.</source>
        <translation>Die %1 ist zu Recht gestrichen. Ein nackter Einer setzt die %2 in %3.</translation>
    </message>
    <message>
        <source>%1 is struck rightly. A hidden single in %2 puts %3 here.</source>
        <translation>Die %1 ist zu Recht gestrichen. Ein versteckter Einer in %2 setzt die %3 hierher.</translation>
    </message>
    <message>
        <source>%1 is struck rightly. A hidden single in %2 puts %3 in %4.</source>
        <translation>Die %1 ist zu Recht gestrichen. Ein versteckter Einer in %2 setzt die %3 in %4.</translation>
    </message>
    <message>
        <source>%1 is struck rightly. %2</source>
        <translation>Die %1 ist zu Recht gestrichen. %2</translation>
    </message>
    <message>
        <source>The puzzle is not yet unique, and this step holds in every solution.</source>
        <translation>Das Rätsel ist noch nicht eindeutig, und dieser Schritt gilt in jeder Lösung.</translation>
    </message>
    <message>
        <source>1 more mistake is not explained here.</source>
        <translation>1 weiterer Fehler wird hier nicht erklärt.</translation>
    </message>
    <message numerus="yes">
        <source>%n more mistakes are not explained here.</source>
        <translation>
            <numerusform>%n weiterer Fehler wird hier nicht erklärt.</numerusform>
            <numerusform>%n weitere Fehler werden hier nicht erklärt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Row %1, column %2 holds a digit, so no candidate is struck there.</source>
        <translation>In Zeile %1, Spalte %2 steht eine Ziffer, dort ist also kein Kandidat gestrichen.</translation>
    </message>
    <message>
        <source>No candidate is struck by hand in %1.</source>
        <translation>In %1 ist kein Kandidat von Hand gestrichen.</translation>
    </message>
    <message>
        <source>%1 belongs here. Striking it was a mistake.</source>
        <translation>Die %1 gehört hierher. Sie zu streichen war ein Fehler.</translation>
    </message>
    <message>
        <source>%1 is struck rightly, but by a step not yet on the board. %2</source>
        <translation>Die %1 ist zu Recht gestrichen, aber durch einen Schritt, der noch nicht auf dem Spielfeld steht. %2</translation>
    </message>
    <message>
        <source>%1 is struck rightly, but no step Cellwick knows strikes it from here.</source>
        <translation>Die %1 ist zu Recht gestrichen, aber kein Schritt, den Cellwick kennt, streicht sie von hier aus.</translation>
    </message>
    <message>
        <source>No step holds in every solution from here. The puzzle is not yet unique.</source>
        <translation>Von hier aus gilt kein Schritt in jeder Lösung. Das Rätsel ist noch nicht eindeutig.</translation>
    </message>
    <message>
        <source>No solution of this puzzle fits the board. A digit or a strike is wrong, and as the puzzle has more than one solution, Check cannot say which.</source>
        <translation>Keine Lösung dieses Rätsels passt zum Spielfeld. Eine Ziffer oder ein gestrichener Kandidat ist falsch, und da das Rätsel mehr als eine Lösung hat, kann Prüfen nicht sagen, welche.</translation>
    </message>
    <message>
        <source>Without the %1 in row %2, column %3 the puzzle has one solution.</source>
        <translation>Ohne die %1 in Zeile %2, Spalte %3 hat das Rätsel genau eine Lösung.</translation>
    </message>
    <message>
        <source>With %1 instead of the %2 in row %3, column %4 the puzzle has one solution.</source>
        <translation>Mit einer %1 statt der %2 in Zeile %3, Spalte %4 hat das Rätsel genau eine Lösung.</translation>
    </message>
    <message>
        <source>1 more given would do as well.</source>
        <translation>1 weitere Vorgabe käme ebenso in Frage.</translation>
    </message>
    <message numerus="yes">
        <source>%n more givens would do as well.</source>
        <translation>
            <numerusform>%n weitere Vorgabe käme ebenso in Frage.</numerusform>
            <numerusform>%n weitere Vorgaben kämen ebenso in Frage.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Technique</name>
    <message>
        <source>Naked single</source>
        <translation>Nackter Einer</translation>
    </message>
    <message>
        <source>Hidden single in a box</source>
        <translation>Versteckter Einer in einem Block</translation>
    </message>
    <message>
        <source>Hidden single in a row</source>
        <translation>Versteckter Einer in einer Zeile</translation>
    </message>
    <message>
        <source>Hidden single in a column</source>
        <translation>Versteckter Einer in einer Spalte</translation>
    </message>
    <message>
        <source>Pointing</source>
        <translation>Zeigende Kandidaten</translation>
    </message>
    <message>
        <source>Claiming</source>
        <translation>Beanspruchende Kandidaten</translation>
    </message>
    <message>
        <source>Naked pair</source>
        <translation>Nacktes Paar</translation>
    </message>
    <message>
        <source>Hidden pair</source>
        <translation>Verstecktes Paar</translation>
    </message>
    <message>
        <source>Naked triple</source>
        <translation>Nacktes Tripel</translation>
    </message>
    <message>
        <source>Hidden triple</source>
        <translation>Verstecktes Tripel</translation>
    </message>
    <message>
        <source>X-wing</source>
        <translation>X-Wing</translation>
    </message>
    <message>
        <source>Naked quad</source>
        <translation>Nacktes Quartett</translation>
    </message>
    <message>
        <source>Hidden quad</source>
        <translation>Verstecktes Quartett</translation>
    </message>
    <message>
        <source>Skyscraper</source>
        <translation>Wolkenkratzer</translation>
    </message>
    <message>
        <source>Two-string kite</source>
        <translation>2-String-Kite</translation>
    </message>
    <message>
        <source>Swordfish</source>
        <translation>Schwertfisch</translation>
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
        <translation>Einfaches Färben</translation>
    </message>
    <message>
        <source>Jellyfish</source>
        <translation>Qualle</translation>
    </message>
    <message>
        <source>X-chain</source>
        <translation>X-Kette</translation>
    </message>
    <message>
        <source>XY-chain</source>
        <translation>XY-Kette</translation>
    </message>
    <message>
        <source>Empty rectangle</source>
        <translation>Leeres Rechteck</translation>
    </message>
    <message>
        <source>Finned X-wing</source>
        <translation>X-Wing mit Flosse</translation>
    </message>
    <message>
        <source>Remote pairs</source>
        <translation>Entfernte Paare</translation>
    </message>
    <message>
        <source>Finned swordfish</source>
        <translation>Schwertfisch mit Flosse</translation>
    </message>
    <message>
        <source>Finned jellyfish</source>
        <translation>Qualle mit Flosse</translation>
    </message>
    <message>
        <source>Unique rectangle type 1</source>
        <translation>Eindeutiges Rechteck Typ 1</translation>
    </message>
    <message>
        <source>Unique rectangle type 2</source>
        <translation>Eindeutiges Rechteck Typ 2</translation>
    </message>
    <message>
        <source>Unique rectangle type 3</source>
        <translation>Eindeutiges Rechteck Typ 3</translation>
    </message>
    <message>
        <source>Unique rectangle type 4</source>
        <translation>Eindeutiges Rechteck Typ 4</translation>
    </message>
    <message>
        <source>Unique rectangle type 5</source>
        <translation>Eindeutiges Rechteck Typ 5</translation>
    </message>
    <message>
        <source>Unique rectangle type 6</source>
        <translation>Eindeutiges Rechteck Typ 6</translation>
    </message>
    <message>
        <source>Hidden rectangle</source>
        <translation>Verstecktes Rechteck</translation>
    </message>
    <message>
        <source>Avoidable rectangle</source>
        <translation>Vermeidbares Rechteck</translation>
    </message>
    <message>
        <source>BUG+1</source>
        <translation>BUG+1</translation>
    </message>
    <message>
        <source>Multi-colouring</source>
        <translation>Mehrfaches Färben</translation>
    </message>
    <message>
        <source>3D Medusa</source>
        <translation>3D-Medusa</translation>
    </message>
    <message>
        <source>Sue de Coq</source>
        <translation>Sue de Coq</translation>
    </message>
    <message>
        <source>Continuous nice loop</source>
        <translation>Kontinuierliche Nice-Loop</translation>
    </message>
    <message>
        <source>Discontinuous nice loop</source>
        <translation>Diskontinuierliche Nice-Loop</translation>
    </message>
    <message>
        <source>Alternating inference chain</source>
        <translation>Alternierende Inferenzkette</translation>
    </message>
    <message>
        <source>Grouped continuous nice loop</source>
        <translation>Gruppierte kontinuierliche Nice-Loop</translation>
    </message>
    <message>
        <source>Grouped discontinuous nice loop</source>
        <translation>Gruppierte diskontinuierliche Nice-Loop</translation>
    </message>
    <message>
        <source>Grouped alternating inference chain</source>
        <translation>Gruppierte alternierende Inferenzkette</translation>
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
        <translation>ALS-Kette</translation>
    </message>
    <message>
        <source>Alternating inference chain with almost locked sets</source>
        <translation>Alternierende Inferenzkette mit Almost Locked Sets</translation>
    </message>
    <message>
        <source>Death blossom</source>
        <translation>Death Blossom</translation>
    </message>
    <message>
        <source>Forcing chain</source>
        <translation>Forcing-Kette</translation>
    </message>
    <message>
        <source>Forcing net</source>
        <translation>Forcing-Netz</translation>
    </message>
    <message>
        <source>Nested forcing net</source>
        <translation>Verschachteltes Forcing-Netz</translation>
    </message>
</context>
<context>
    <name>ToolBar</name>
    <message>
        <source>Save</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spielen</translation>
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
        <translation>Färbt jedes Feld, das diese Ziffer enthält oder noch als Kandidaten zeigt</translation>
    </message>
    <message>
        <source>A new puzzle that singles solve</source>
        <translation>Ein neues Rätsel, das sich mit Einern lösen lässt</translation>
    </message>
    <message>
        <source>A new puzzle that needs pairs, pointing or claiming</source>
        <translation>Ein neues Rätsel, das Paare, zeigende oder beanspruchende Kandidaten braucht</translation>
    </message>
    <message>
        <source>A new puzzle that needs triples, quads or X-wings</source>
        <translation>Ein neues Rätsel, das Tripel, Quartette oder X-Wings braucht</translation>
    </message>
    <message>
        <source>A new puzzle that needs swordfish, wings or chains</source>
        <translation>Ein neues Rätsel, das Schwertfische, Wings oder Ketten braucht</translation>
    </message>
    <message>
        <source>Another new puzzle of the level marked above</source>
        <translation>Noch ein neues Rätsel der oben markierten Stufe</translation>
    </message>
    <message>
        <source>Names the digits that are wrong and the struck candidates that belong, and marks their cells</source>
        <translation>Nennt die falschen Ziffern und die gestrichenen Kandidaten, die richtig wären, und markiert ihre Felder</translation>
    </message>
    <message>
        <source>Points at the next step: where to look, then the technique, then the step itself</source>
        <translation>Zeigt auf den nächsten Schritt: wohin Sie schauen sollten, dann die Technik, dann den Schritt selbst</translation>
    </message>
    <message>
        <source>No digit picked out</source>
        <translation>Keine Ziffer hervorgehoben</translation>
    </message>
    <message>
        <source>Outlines an empty cell with no candidate left, and tints a row, column or box where a digit has no place left</source>
        <translation>Umrandet ein leeres Feld ohne Kandidaten und färbt eine Zeile, eine Spalte oder einen Block, in dem eine Ziffer keinen Platz mehr hat</translation>
    </message>
    <message>
        <source>The puzzle of the day at the level marked above, the same for everyone today</source>
        <translation>Das Rätsel des Tages in der oben markierten Stufe, heute für alle dasselbe</translation>
    </message>
    <message>
        <source>Your games: best times per level, streaks of days, a chart and the last games</source>
        <translation>Ihre Partien: Bestzeiten je Stufe, Tage in Folge, ein Diagramm und die letzten Partien</translation>
    </message>
    <message>
        <source>A new puzzle that needs multi-colouring, 3D Medusa, Sue de Coq or more</source>
        <translation>Ein neues Rätsel, das mehrfaches Färben, 3D-Medusa, Sue de Coq oder mehr braucht</translation>
    </message>
    <message>
        <source>The colour a middle click gives a candidate, or with Shift a cell</source>
        <translation>Die Farbe, die ein Klick mit der mittleren Maustaste einem Kandidaten gibt, mit Umschalt einem Feld</translation>
    </message>
    <message>
        <source>Plays the puzzle after the one last chosen from the collection opened last</source>
        <translation>Spielt das Rätsel nach dem zuletzt gewählten der zuletzt geöffneten Sammlung</translation>
    </message>
    <message>
        <source>Puts the board with its candidates on the clipboard as a pencil-mark grid, for asking for help on a forum</source>
        <translation>Legt das Spielfeld mit seinen Kandidaten als Gitter der Bleistiftnotizen in die Zwischenablage, um in einem Forum um Hilfe zu bitten</translation>
    </message>
    <message>
        <source>Prints a booklet of new puzzles, or of the collection&apos;s, 1, 2, 4 or 6 a page, with the solutions on the last pages</source>
        <translation>Druckt ein Heft neuer Rätsel oder der Sammlung, 1, 2, 4 oder 6 je Seite, mit den Lösungen auf den letzten Seiten</translation>
    </message>
    <message>
        <source>Keeps the board as it is, to come back to when a guess goes wrong</source>
        <translation>Hält das Spielfeld fest, wie es ist, um dahin zurückzukehren, wenn eine Vermutung fehlschlägt</translation>
    </message>
    <message>
        <source>Puts the board back as it was at the savepoint taken last, as one step of Undo</source>
        <translation>Setzt das Spielfeld zurück, wie es beim zuletzt gesetzten Sicherungspunkt war, als ein Schritt von Rückgängig</translation>
    </message>
    <message>
        <source>Takes every colour off the cells and candidates</source>
        <translation>Entfernt jede Farbe von den Feldern und Kandidaten</translation>
    </message>
    <message>
        <source>A new puzzle that needs this technique, started just before its first step of it</source>
        <translation>Ein neues Rätsel, das diese Technik braucht, begonnen kurz vor ihrem ersten Schritt</translation>
    </message>
    <message>
        <source>Says of each candidate struck in the cursor cell whether it was struck rightly, and by which step (key W)</source>
        <translation>Sagt zu jedem gestrichenen Kandidaten im Feld des Cursors, ob er zu Recht gestrichen wurde und durch welchen Schritt (Taste W)</translation>
    </message>
    <message>
        <source>Lists the steps from the board as it stands to the end, revealed one at a time</source>
        <translation>Listet die Schritte vom Spielfeld, wie es jetzt steht, bis zum Ende auf, einen nach dem anderen aufgedeckt</translation>
    </message>
    <message>
        <source>Says why Check&apos;s answer holds: first where the contradiction lies, then the proof</source>
        <translation>Sagt, warum die Antwort von Prüfen gilt: zuerst, wo der Widerspruch liegt, dann den Beweis</translation>
    </message>
</context>
</TS>
