<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Analysis</name>
    <message>
        <source>Fail</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Can not get printer DC handle</source>
        <translation>Der Drucker kann nicht angesprochen werden</translation>
    </message>
    <message>
        <source>Fail in Start Page</source>
        <translation>Fehler beim Seitenbeginn</translation>
    </message>
    <message>
        <source>Analysis Chart</source>
        <translation>Fehlerdiagramm</translation>
    </message>
    <message>
        <source>Report and Analysis</source>
        <translation>Bericht und Analyse</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Left index</source>
        <translation>Li. Zeigefinger</translation>
    </message>
    <message>
        <source>Left middle</source>
        <translation>Li. Mittelfinger</translation>
    </message>
    <message>
        <source>Left ring</source>
        <translation>Li. Ringfinger</translation>
    </message>
    <message>
        <source>Left little</source>
        <translation>Li. kl. Finger</translation>
    </message>
    <message>
        <source>Right index</source>
        <translation>Re. Zeigefinger</translation>
    </message>
    <message>
        <source>Right middle</source>
        <translation>Re. Mittelfinger</translation>
    </message>
    <message>
        <source>Right ring</source>
        <translation>Re. Ringfinger</translation>
    </message>
    <message>
        <source>Right little</source>
        <translation>Re. kl. Finger</translation>
    </message>
    <message>
        <source>Thumb</source>
        <translation>Daumen</translation>
    </message>
    <message>
        <source>Space bar</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Finger            Keys   Errors    Rate</source>
        <translation>Finger          Tasten   Fehler   Quote</translation>
    </message>
    <message>
        <source>Not on the map</source>
        <translation>Nicht belegt</translation>
    </message>
    <message>
        <source>Weakest finger: %s, %d%% errors</source>
        <translation>Schwächster Finger: %s, %d%% Fehler</translation>
    </message>
    <message>
        <source>No finger made an error.</source>
        <translation>Kein Finger hat sich vertippt.</translation>
    </message>
    <message>
        <source>User: </source>
        <translation>Benutzer: </translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>  Average WPM          %d</source>
        <translation>  Mittlere WPM         %d</translation>
    </message>
    <message>
        <source>  Highest WPM          %u</source>
        <translation>  Höchste WPM          %u</translation>
    </message>
    <message>
        <source>  Total Characters     %d</source>
        <translation>  Zeichen gesamt       %d</translation>
    </message>
    <message>
        <source>  Mistyped Characters  %d</source>
        <translation>  Falsche Zeichen      %d</translation>
    </message>
    <message>
        <source>  Accuracy             %d</source>
        <translation>  Genauigkeit          %d</translation>
    </message>
    <message>
        <source>Detail Analysis</source>
        <translation>Genaue Analyse</translation>
    </message>
    <message>
        <source>Target char.    Typed char.     Counts       Ratio</source>
        <translation>Soll-Zeichen    Getippt         Anzahl       Quote</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Benutzer:</translation>
    </message>
    <message>
        <source>Note: WPM(words per minute)  is calculated on the assumption that the average word length is five-characters long.</source>
        <translation>Hinweis: WPM (Wörter pro Minute) wird unter der Annahme berechnet, dass ein Wort im Mittel fünf Zeichen lang ist.</translation>
    </message>
    <message>
        <source>Pop up after every practice.</source>
        <translation>Nach jeder Übung anzeigen.</translation>
    </message>
    <message>
        <source>Back to typing class</source>
        <translation>Zurück zum Tippkurs</translation>
    </message>
    <message>
        <source>&amp;Chart</source>
        <translation>Dia&amp;gramm</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Average WPM</source>
        <translation>Mittlere WPM</translation>
    </message>
    <message>
        <source>Highest WPM</source>
        <translation>Höchste WPM</translation>
    </message>
    <message>
        <source>Total Characters</source>
        <translation>Zeichen gesamt</translation>
    </message>
    <message>
        <source>Mistyped Characters</source>
        <translation>Falsche Zeichen</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Genauigkeit</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>Bild &amp;speichern...</translation>
    </message>
    <message>
        <source>Errors Analysis Chart</source>
        <translation>Fehlerdiagramm</translation>
    </message>
    <message>
        <source>Error Keys</source>
        <translation>Fehlertasten</translation>
    </message>
    <message>
        <source>Inaccuracy</source>
        <translation>Fehlerquote</translation>
    </message>
    <message>
        <source>Can not create Bitmap</source>
        <translation>Das Bild kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>The error rate of each key, highest first</source>
        <translation>Die Fehlerquote jeder Taste, die höchste zuerst</translation>
    </message>
    <message>
        <source>%1: %2 percent wrong</source>
        <translation>%1: %2 Prozent falsch</translation>
    </message>
    <message>
        <source>Pim&apos;s practice: the keys before and after</source>
        <translation>Pims Übung: die Tasten vorher und nachher</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>; try &apos;pimwick --help&apos;</source>
        <translation>; siehe &apos;pimwick --help&apos;</translation>
    </message>
    <message>
        <source>option &apos;--data-dir&apos; needs a folder</source>
        <translation>die Option &apos;--data-dir&apos; braucht einen Ordner</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Usage: pimwick [OPTION]...
Pimwick, a touch-typing tutor game.

  --data-dir DIR  keep the game&apos;s files in DIR (made if missing) instead of
                  $XDG_DATA_HOME/pimwick (~/.local/share/pimwick)
  --no-sound      play no music: the synthesizer is not started
  -h, --help      show this help and exit
  --version       show the version and exit

Qt&apos;s own options, such as -platform NAME or -style NAME, work as well.
See pimwick(6) for the files the game keeps.
</source>
        <translation>Aufruf: pimwick [OPTION]...
Pimwick, ein Lernspiel für das Zehnfingersystem.

  --data-dir DIR  die Dateien des Spiels in DIR ablegen (wird bei Bedarf
                  angelegt) statt in $XDG_DATA_HOME/pimwick (~/.local/share/pimwick)
  --no-sound      ohne Musik spielen: der Synthesizer wird nicht gestartet
  -h, --help      diese Hilfe zeigen und beenden
  --version       die Version zeigen und beenden

Auch Qts eigene Optionen wie -platform NAME oder -style NAME wirken.
Die Dateien des Spiels beschreibt pimwick(6).
</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Text Files</source>
        <translation>Textdateien</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Bitmap Files</source>
        <translation>Bitmap-Dateien</translation>
    </message>
    <message>
        <source>DIB Files</source>
        <translation>DIB-Dateien</translation>
    </message>
    <message>
        <source>CSV Files</source>
        <translation>CSV-Dateien</translation>
    </message>
    <message>
        <source>Keyboard Layout Map Files</source>
        <translation>Tastaturbelegungen</translation>
    </message>
    <message>
        <source>Picture Font Files</source>
        <translation>Bildschriften</translation>
    </message>
    <message>
        <source>PNG Picture</source>
        <translation>PNG-Bild</translation>
    </message>
    <message>
        <source>SVG Drawing</source>
        <translation>SVG-Zeichnung</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation>Fett kursiv</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Unterstrichen</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>Durch&amp;gestrichen</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effekte</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Farbe:</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>S&amp;chrift:</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>Schrift&amp;stil:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Größe:</translation>
    </message>
    <message>
        <source>Pim, help me!</source>
        <translation>Pim, hilf mir!</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Pim, help me!&lt;/h1&gt;&lt;p&gt;The help document %1 was not found in the data folder.&lt;/p&gt;</source>
        <translation>&lt;h1&gt;Pim, hilf mir!&lt;/h1&gt;&lt;p&gt;Die Hilfeseite %1 ist nicht im Datenordner.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Schriften</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Schriftstil</translation>
    </message>
    <message>
        <source>Sizes</source>
        <translation>Größen</translation>
    </message>
    <message>
        <source>Help document</source>
        <translation>Hilfeseite</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Touch-typing tutor game</source>
        <translation>Lernspiel für das Zehnfingersystem</translation>
    </message>
    <message>
        <source>Learn to type with ten fingers in lessons, a timed challenge, text practice and a race</source>
        <translation>Mit zehn Fingern tippen lernen: Lektionen, eine Bonusrunde auf Zeit, Textübungen und ein Rennen</translation>
    </message>
    <message>
        <source>typing;keyboard;tutor;touch typing;</source>
        <translation>Tippen;Tastatur;Tippkurs;Zehnfingersystem;Maschinenschreiben;</translation>
    </message>
    <message>
        <source>Pimwick, a long-eared mascot, teaches touch typing: keys appear one at a time on a drawn keyboard, with a hand that shows which finger to use, and every correct key plays the next note of a melody.</source>
        <translation>Pimwick, ein Maskottchen mit langen Ohren, bringt das Zehnfingersystem bei: Auf einer gezeichneten Tastatur erscheint eine Taste nach der anderen, eine Hand zeigt den richtigen Finger, und jede richtige Taste spielt den nächsten Ton einer Melodie.</translation>
    </message>
    <message>
        <source>A typing class of 18 levels, from the home row to the whole keyboard, or a key set of your own</source>
        <translation>Ein Tippkurs mit 18 Stufen, von der Grundreihe bis zur ganzen Tastatur, oder ein eigener Tastensatz</translation>
    </message>
    <message>
        <source>A timed bonus challenge after an accurate lesson</source>
        <translation>Eine Bonusrunde auf Zeit nach einer genauen Lektion</translation>
    </message>
    <message>
        <source>Text practice with built-in passages or any text file, with speed and accuracy figures</source>
        <translation>Textübungen mit eingebauten Texten oder einer beliebigen Textdatei, mit Tempo und Genauigkeit</translation>
    </message>
    <message>
        <source>A race in which Pimwick beats a rival animal by typing the word on each obstacle</source>
        <translation>Ein Rennen, in dem Pimwick ein anderes Tier schlägt, indem du das Wort auf jedem Hindernis tippst</translation>
    </message>
    <message>
        <source>Several learners, each with a practice history and an error analysis with a chart</source>
        <translation>Mehrere Lernende, jeder mit Lernverlauf und Fehleranalyse mit Diagramm</translation>
    </message>
    <message>
        <source>A table of the ten best scores</source>
        <translation>Eine Bestenliste der zehn besten Ergebnisse</translation>
    </message>
    <message>
        <source>Keyboard maps, an on-screen key-map editor, picture fonts and a numeric-keypad mode for other keyboards</source>
        <translation>Tastaturbelegungen, ein Belegungs-Editor am Bildschirm, Bildschriften und ein Ziffernblock-Modus für andere Tastaturen</translation>
    </message>
    <message>
        <source>A typing-class lesson: the key to type, the finger to use and the lives left</source>
        <translation>Eine Lektion im Tippkurs: die zu tippende Taste, der Finger dafür und die übrigen Leben</translation>
    </message>
</context>
<context>
    <name>FamilyPage</name>
    <message>
        <source>Our family&apos;s progress</source>
        <translation>Die Fortschritte unserer Familie</translation>
    </message>
    <message>
        <source>%d games recorded</source>
        <translation>%d Spiele eingetragen</translation>
    </message>
    <message>
        <source>No games recorded yet</source>
        <translation>Noch keine Spiele eingetragen</translation>
    </message>
    <message>
        <source>Speed: best %d WPM, latest %d WPM</source>
        <translation>Tempo: beste %d WPM, letzte %d WPM</translation>
    </message>
    <message>
        <source>Accuracy: best %d %%, latest %d %%</source>
        <translation>Genauigkeit: beste %d %%, letzte %d %%</translation>
    </message>
    <message>
        <source>Weakest keys:</source>
        <translation>Schwächste Tasten:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Words per minute</source>
        <translation>Wörter pro Minute</translation>
    </message>
    <message>
        <source>Accuracy (%)</source>
        <translation>Genauigkeit (%)</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Bild speichern</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>The data folder %1 cannot be made: %2.</source>
        <translation>Der Datenordner %1 kann nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be entered: %2.</source>
        <translation>Der Datenordner %1 kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>a file of that name is in the way</source>
        <translation>eine Datei dieses Namens ist im Weg</translation>
    </message>
    <message>
        <source>Pimwick is already running with the data folder %1. Only one Pimwick can use a data folder at a time.</source>
        <translation>Pimwick läuft bereits mit dem Datenordner %1. Nur ein Pimwick kann einen Datenordner zur selben Zeit benutzen.</translation>
    </message>
    <message>
        <source>Could not copy %1 into %2. %3</source>
        <translation>%1 konnte nicht nach %2 kopiert werden. %3</translation>
    </message>
    <message>
        <source>Welcome to Pimwick&apos;s Razire Vadid  </source>
        <translation>Willkommen bei Pimwicks Razire Vadid  </translation>
    </message>
    <message>
        <source>Pimwick can not re-load the KMP file for the Pre-Defined keyset!  Please make sure you select a KMP file and make it as default.</source>
        <translation>Pimwick kann die KMP-Datei für die vorgegebenen Tastensätze nicht neu laden!  Bitte wähle eine KMP-Datei und mache sie zum Standard.</translation>
    </message>
    <message>
        <source>Pimwick can not show &quot;%1&quot;: it is not a picture it can read.</source>
        <translation>Pimwick kann &quot;%1&quot; nicht zeigen: Es ist kein Bild, das es lesen kann.</translation>
    </message>
    <message>
        <source>You are using a custom background.  If you want to switch back, you have to re-open this custom background file again.</source>
        <translation>Du verwendest einen eigenen Hintergrund.  Wenn du zurückwechseln willst, musst du diese Hintergrunddatei erneut öffnen.</translation>
    </message>
    <message>
        <source>Sorry!  You can not use Picture Font with this menu selection.</source>
        <translation>Leider kannst du mit dieser Menüauswahl keine Bildschrift verwenden.</translation>
    </message>
    <message>
        <source>Can NOT open the Keyboard Layout Map File!</source>
        <translation>Die Tastaturbelegung kann NICHT geöffnet werden!</translation>
    </message>
    <message>
        <source>Tag Font</source>
        <translation>Schrift der Beschriftung</translation>
    </message>
    <message>
        <source>Font for Razire Vadid</source>
        <translation>Schrift für Razire Vadid</translation>
    </message>
    <message>
        <source>Font for Racing Game</source>
        <translation>Schrift für das Rennspiel</translation>
    </message>
    <message>
        <source>You have clicked the CANCEL button.  The key-map you just edited will be saved to TEMP_KMP.KMP.</source>
        <translation>Du hast ABBRECHEN gedrückt.  Die eben bearbeitete Tastaturbelegung wird in TEMP_KMP.KMP gespeichert.</translation>
    </message>
    <message>
        <source>Save Keyboard Layout Map File</source>
        <translation>Tastaturbelegung speichern</translation>
    </message>
    <message>
        <source>You need to load in a valid Picture Font File before you can use this function.</source>
        <translation>Lade zuerst eine gültige Bildschrift, bevor du diese Funktion verwendest.</translation>
    </message>
    <message>
        <source>Do you want to use the keyboard layout map file with the same filename?</source>
        <translation>Möchtest du die Tastaturbelegung mit demselben Dateinamen verwenden?</translation>
    </message>
    <message>
        <source>The file PIMWICK.REC is damaged</source>
        <translation>Die Datei PIMWICK.REC ist beschädigt</translation>
    </message>
    <message>
        <source>PIMWICK.HLP</source>
        <extracomment>The file name of the help page in this language, shipped beside PIMWICK.HLP.</extracomment>
        <translation>PIMWICK_de.HLP</translation>
    </message>
    <message>
        <source>space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>full stop</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation>Semikolon</translation>
    </message>
    <message>
        <source>colon</source>
        <translation>Doppelpunkt</translation>
    </message>
    <message>
        <source>slash</source>
        <translation>Schrägstrich</translation>
    </message>
    <message>
        <source>backslash</source>
        <translation>umgekehrter Schrägstrich</translation>
    </message>
    <message>
        <source>apostrophe</source>
        <translation>Apostroph</translation>
    </message>
    <message>
        <source>quotation mark</source>
        <translation>Anführungszeichen</translation>
    </message>
    <message>
        <source>hyphen</source>
        <translation>Bindestrich</translation>
    </message>
    <message>
        <source>underscore</source>
        <translation>Unterstrich</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>Gleichheitszeichen</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>left bracket</source>
        <translation>eckige Klammer auf</translation>
    </message>
    <message>
        <source>right bracket</source>
        <translation>eckige Klammer zu</translation>
    </message>
    <message>
        <source>left brace</source>
        <translation>geschweifte Klammer auf</translation>
    </message>
    <message>
        <source>right brace</source>
        <translation>geschweifte Klammer zu</translation>
    </message>
    <message>
        <source>left parenthesis</source>
        <translation>runde Klammer auf</translation>
    </message>
    <message>
        <source>right parenthesis</source>
        <translation>runde Klammer zu</translation>
    </message>
    <message>
        <source>less than</source>
        <translation>kleiner als</translation>
    </message>
    <message>
        <source>greater than</source>
        <translation>größer als</translation>
    </message>
    <message>
        <source>exclamation mark</source>
        <translation>Ausrufezeichen</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>Fragezeichen</translation>
    </message>
    <message>
        <source>at sign</source>
        <translation>At-Zeichen</translation>
    </message>
    <message>
        <source>number sign</source>
        <translation>Rautezeichen</translation>
    </message>
    <message>
        <source>dollar</source>
        <translation>Dollar</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>caret</source>
        <translation>Zirkumflex</translation>
    </message>
    <message>
        <source>ampersand</source>
        <translation>Und-Zeichen</translation>
    </message>
    <message>
        <source>asterisk</source>
        <translation>Stern</translation>
    </message>
    <message>
        <source>grave accent</source>
        <translation>Gravis</translation>
    </message>
    <message>
        <source>tilde</source>
        <translation>Tilde</translation>
    </message>
    <message>
        <source>vertical bar</source>
        <translation>senkrechter Strich</translation>
    </message>
    <message>
        <source>the left index finger</source>
        <translation>der linke Zeigefinger</translation>
    </message>
    <message>
        <source>the left middle finger</source>
        <translation>der linke Mittelfinger</translation>
    </message>
    <message>
        <source>the left ring finger</source>
        <translation>der linke Ringfinger</translation>
    </message>
    <message>
        <source>the left little finger</source>
        <translation>der linke kleine Finger</translation>
    </message>
    <message>
        <source>the right index finger</source>
        <translation>der rechte Zeigefinger</translation>
    </message>
    <message>
        <source>the right middle finger</source>
        <translation>der rechte Mittelfinger</translation>
    </message>
    <message>
        <source>the right ring finger</source>
        <translation>der rechte Ringfinger</translation>
    </message>
    <message>
        <source>the right little finger</source>
        <translation>der rechte kleine Finger</translation>
    </message>
    <message>
        <source>a thumb</source>
        <translation>ein Daumen</translation>
    </message>
    <message>
        <source>capital %1</source>
        <translation>großes %1</translation>
    </message>
    <message>
        <source>Play field</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>Type %1 with %2, holding Shift.</source>
        <translation>Tippe %1 mit %2 und halte Umschalt.</translation>
    </message>
    <message>
        <source>Type %1 with %2.</source>
        <translation>Tippe %1 mit %2.</translation>
    </message>
    <message>
        <source>1 second left.</source>
        <translation>Noch 1 Sekunde.</translation>
    </message>
    <message>
        <source>%1 seconds left.</source>
        <translation>Noch %1 Sekunden.</translation>
    </message>
    <message>
        <source>Score %1, %2, level %3.</source>
        <translation>%1 Punkte, %2, Stufe %3.</translation>
    </message>
    <message>
        <source>1 life</source>
        <translation>1 Leben</translation>
    </message>
    <message>
        <source>%1 lives</source>
        <translation>%1 Leben</translation>
    </message>
    <message>
        <source>The rival has caught you.</source>
        <translation>Der Gegner hat dich eingeholt.</translation>
    </message>
    <message>
        <source>You lead; the rival is close behind.</source>
        <translation>Du führst; der Gegner ist dicht hinter dir.</translation>
    </message>
    <message>
        <source>You lead; the rival is behind.</source>
        <translation>Du führst; der Gegner ist hinter dir.</translation>
    </message>
    <message>
        <source>You lead; the rival is far behind.</source>
        <translation>Du führst; der Gegner ist weit hinter dir.</translation>
    </message>
    <message>
        <source>Wrong key: %1.</source>
        <translation>Falsche Taste: %1.</translation>
    </message>
    <message>
        <source>Wait for the next key.</source>
        <translation>Warte auf die nächste Taste.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Key %1 of %2: %3, typed with %4, at %5, %6. Arrow keys move it, Shift with an arrow moves it further, Tab goes to the next key, Shift+Tab to the one before, Enter opens its fields, Escape is Done.</source>
        <translation>Taste %1 von %2: %3, getippt mit %4, bei %5, %6. Die Pfeiltasten verschieben sie, Umschalt mit einem Pfeil verschiebt sie weiter, Tab geht zur nächsten Taste, Umschalt+Tab zur vorigen, Eingabe öffnet ihre Felder, Escape ist Fertig.</translation>
    </message>
    <message>
        <source>Press PLAY to start.</source>
        <translation>Drücke PLAY, um zu beginnen.</translation>
    </message>
    <message>
        <source>Type: %1</source>
        <translation>Tippe: %1</translation>
    </message>
    <message>
        <source>Type the word %1.</source>
        <translation>Tippe das Wort %1.</translation>
    </message>
    <message>
        <source>Paused. Press RESUME to go on.</source>
        <translation>Pause. Drücke RESUME, um weiterzumachen.</translation>
    </message>
    <message>
        <source>Game over.</source>
        <translation>Spiel vorbei.</translation>
    </message>
    <message>
        <source>Press PLAY to play again.</source>
        <translation>Drücke PLAY, um noch einmal zu spielen.</translation>
    </message>
    <message>
        <source>Lesson, level %1</source>
        <translation>Lektion, Stufe %1</translation>
    </message>
    <message>
        <source>Bonus challenge</source>
        <translation>Bonusrunde</translation>
    </message>
    <message>
        <source>Text practice</source>
        <translation>Textübung</translation>
    </message>
    <message>
        <source>Racing game, level %1</source>
        <translation>Rennspiel, Stufe %1</translation>
    </message>
    <message>
        <source>Key-map editor</source>
        <translation>Belegungs-Editor</translation>
    </message>
    <message>
        <source>Next key</source>
        <translation>Nächste Taste</translation>
    </message>
    <message>
        <source>PLAY</source>
        <translation>PLAY</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOP</translation>
    </message>
    <message>
        <source>Previous key</source>
        <translation>Vorige Taste</translation>
    </message>
    <message>
        <source>RESUME</source>
        <translation>RESUME</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>PAUSE</translation>
    </message>
    <message>
        <source>Pimwick can not show &quot;%1&quot;: the picture is too large (more than %2 million pixels).</source>
        <translation>Pimwick kann &quot;%1&quot; nicht zeigen: Das Bild ist zu groß (mehr als %2 Millionen Pixel).</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Sort by this column; click again to reverse</source>
        <translation>Nach dieser Spalte sortieren; noch ein Klick kehrt die Reihenfolge um</translation>
    </message>
    <message>
        <source>Class History</source>
        <translation>Lernverlauf</translation>
    </message>
    <message>
        <source>User :</source>
        <translation>Benutzer :</translation>
    </message>
    <message>
        <source>    Date/Time</source>
        <translation>    Datum/Zeit</translation>
    </message>
    <message>
        <source>WPM  Accu.</source>
        <translation>WPM  Gen.</translation>
    </message>
    <message>
        <source>Target/Mistypes</source>
        <translation>Ziel/Fehler</translation>
    </message>
    <message>
        <source>Top 4 
errors</source>
        <translation>Top 4 
Fehler</translation>
    </message>
    <message>
        <source>Practiced keys</source>
        <translation>Geübte Tasten</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Export text</source>
        <translation>Als &amp;Text exportieren</translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation>Als &amp;CSV exportieren...</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Als CSV exportieren</translation>
    </message>
    <message>
        <source>You are using Picture Font.  The &quot;Export Text&quot; can not export the picture font information.  Do you still want to continue?</source>
        <translation>Du verwendest eine Bildschrift.  &quot;Als Text exportieren&quot; kann die Bildschrift nicht mit exportieren.  Möchtest du trotzdem weitermachen?</translation>
    </message>
    <message>
        <source>The class history could not be exported. %s</source>
        <translation>Der Lernverlauf konnte nicht exportiert werden. %s</translation>
    </message>
    <message>
        <source>Can NOT open the user&apos;s practice history file %s.  Please make sure it is in  the same directory as  Pimwick.</source>
        <translation>Die Übungsverlaufsdatei %s des Benutzers kann NICHT geöffnet werden.  Bitte sieh nach, ob sie im selben Ordner wie Pimwick liegt. </translation>
    </message>
    <message>
        <source>Do you want to create a new file?</source>
        <translation>Möchtest du eine neue Datei anlegen?</translation>
    </message>
    <message>
        <source>The practice history file %s is damaged. Its whole records are shown; nothing is written to it.</source>
        <translation>Die Übungsverlaufsdatei %s ist beschädigt. Ihre vollständigen Einträge werden gezeigt; es wird nichts hineingeschrieben.</translation>
    </message>
    <message>
        <source>The practice history file %s is damaged. Do you want to keep it as %s.bad and start a new file?</source>
        <translation>Die Übungsverlaufsdatei %s ist beschädigt. Möchtest du sie als %s.bad aufheben und eine neue Datei beginnen?</translation>
    </message>
    <message>
        <source>The practice history file %s could not be kept as %s.bad. It is left as it is and this game is not recorded.</source>
        <translation>Die Übungsverlaufsdatei %s konnte nicht als %s.bad aufgehoben werden. Sie bleibt, wie sie ist, und dieses Spiel wird nicht eingetragen.</translation>
    </message>
    <message>
        <source>Pimwick&apos;s Razire Vadid  Training Report       Name:  %s</source>
        <translation>Pimwicks Razire Vadid  Übungsbericht       Name:  %s</translation>
    </message>
    <message>
        <source>Pimwick&apos;s Razire Vadid  Training Report       Name:  %s    Page: %d</source>
        <translation>Pimwicks Razire Vadid  Übungsbericht       Name:  %s    Seite: %d</translation>
    </message>
    <message>
        <source>    Date/Time         WPM  Accu. Target/Error Top Errors  Practiced Characters</source>
        <translation>    Datum/Zeit        WPM  Gen.  Ziel/Fehler  Top-Fehler  Geübte Zeichen</translation>
    </message>
    <message>
        <source>Pimwick&apos;s Razire Vadid  Training Report       Name:  %.60s    Page: %d</source>
        <translation>Pimwicks Razire Vadid  Übungsbericht       Name:  %.60s    Seite: %d</translation>
    </message>
    <message>
        <source>Progress History</source>
        <translation>Lernfortschritt</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Not enough system resource. Can not print!</source>
        <translation>Nicht genug Systemressourcen. Drucken nicht möglich!</translation>
    </message>
    <message>
        <source>Class history</source>
        <translation>Lernverlauf</translation>
    </message>
    <message>
        <source>Each game: date and time, words a minute, accuracy, targets and mistypes, the top four errors and the practised keys</source>
        <translation>Jedes Spiel: Datum und Uhrzeit, Wörter pro Minute, Genauigkeit, Ziele und Fehler, die vier häufigsten Fehler und die geübten Tasten</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>Fail to paint bitmap in memory DC</source>
        <translation>Das Bild konnte nicht im Speicher gezeichnet werden</translation>
    </message>
    <message>
        <source>Please enter an integer between 0 and 49.</source>
        <translation>Bitte gib eine ganze Zahl zwischen 0 und 49 ein.</translation>
    </message>
    <message>
        <source>Key-number can not be larger than the Last-key.</source>
        <translation>Die Tastennummer darf nicht größer als die letzte Taste sein.</translation>
    </message>
    <message>
        <source>Edit Key Map</source>
        <translation>Tastaturbelegung bearbeiten</translation>
    </message>
    <message>
        <source>Finger to use</source>
        <translation>Zu benutzender Finger</translation>
    </message>
    <message>
        <source>Key No.</source>
        <translation>Taste Nr.</translation>
    </message>
    <message>
        <source>Without Shift Key</source>
        <translation>Ohne Umschalttaste</translation>
    </message>
    <message>
        <source>With Shift Key</source>
        <translation>Mit Umschalttaste</translation>
    </message>
    <message>
        <source>Last Key</source>
        <translation>Letzte Taste</translation>
    </message>
    <message>
        <source>Use ENTER key</source>
        <translation>EINGABE-Taste verwenden</translation>
    </message>
    <message>
        <source>Disable this key</source>
        <translation>Diese Taste sperren</translation>
    </message>
    <message>
        <source>Does NOT use shift-key</source>
        <translation>OHNE Umschalttaste</translation>
    </message>
    <message>
        <source>Use Picture Font File</source>
        <translation>Bildschrift verwenden</translation>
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
        <source>Finger %1</source>
        <translation>Finger %1</translation>
    </message>
    <message>
        <source>The font &quot;%1&quot; cannot be kept: its name has characters outside the Western character set. Please choose another font.</source>
        <translation>Die Schrift &quot;%1&quot; kann nicht gespeichert werden: Ihr Name hat Zeichen außerhalb des westlichen Zeichensatzes. Bitte wähle eine andere Schrift.</translation>
    </message>
    <message>
        <source>The font &quot;%1&quot; cannot be kept: its name is longer than %2 characters. Please choose another font.</source>
        <translation>Die Schrift &quot;%1&quot; kann nicht gespeichert werden: Ihr Name ist länger als %2 Zeichen. Bitte wähle eine andere Schrift.</translation>
    </message>
    <message>
        <source>This map announces %1 keys; only the first %2 can be edited.  </source>
        <translation>Diese Belegung nennt %1 Tasten; nur die ersten %2 lassen sich bearbeiten.  </translation>
    </message>
    <message>
        <source>Keys %1 lie outside the keyboard area.  Their markers are shown at the nearest place inside it; a key moves only when you drag its marker.</source>
        <translation>Die Tasten %1 liegen außerhalb der Tastatur.  Ihre Markierungen stehen an der nächsten Stelle innerhalb; eine Taste bewegt sich nur, wenn du ihre Markierung ziehst.</translation>
    </message>
    <message>
        <source>Open Keyboard Layout Map File</source>
        <translation>Tastaturbelegung öffnen</translation>
    </message>
    <message>
        <source>This file does not seem to be Keyboard Layout Map file!  You are suggested to choose another file.</source>
        <translation>Diese Datei scheint keine Tastaturbelegung zu sein!  Wähle besser eine andere Datei.</translation>
    </message>
    <message>
        <source>Can NOT open the Keyboard Layout Map File!</source>
        <translation>Die Tastaturbelegung kann NICHT geöffnet werden!</translation>
    </message>
    <message>
        <source>You have opened a keyboard layout map file. Do you also want to use the custom-tag to display the characters specified in the file?</source>
        <translation>Du hast eine Tastaturbelegung geöffnet. Möchtest du auch die eigene Beschriftung verwenden, um die Zeichen aus der Datei anzuzeigen?</translation>
    </message>
    <message>
        <source>The Keyboard Layout Map File %1 is damaged: it ends before its last key. Please choose another file.</source>
        <translation>Die Tastaturbelegung %1 ist beschädigt: Sie endet vor ihrer letzten Taste. Bitte wähle eine andere Datei.</translation>
    </message>
    <message>
        <source>The path of this map is too long to be kept (at most %1 characters). Please move it to a shorter path.</source>
        <translation>Der Pfad dieser Belegung ist zu lang, um ihn zu speichern (höchstens %1 Zeichen). Bitte verschiebe sie an einen kürzeren Pfad.</translation>
    </message>
    <message>
        <source>The path of this picture font is too long to be kept (at most %1 characters). Please move it to a shorter path.</source>
        <translation>Der Pfad dieser Bildschrift ist zu lang, um ihn zu speichern (höchstens %1 Zeichen). Bitte verschiebe sie an einen kürzeren Pfad.</translation>
    </message>
    <message>
        <source>The path of this picture is too long to be kept (at most %1 characters). Please move it to a shorter path.</source>
        <translation>Der Pfad dieses Bildes ist zu lang, um ihn zu speichern (höchstens %1 Zeichen). Bitte verschiebe es an einen kürzeren Pfad.</translation>
    </message>
</context>
<context>
    <name>LearnerOptions</name>
    <message>
        <source>The options file %s was not found. This learner starts again from the default options.</source>
        <translation>Die Optionsdatei %s wurde nicht gefunden. Dieser Lernende beginnt wieder mit den Standardoptionen.</translation>
    </message>
    <message>
        <source>The options file %s is damaged. This learner starts again from the default options.</source>
        <translation>Die Optionsdatei %s ist beschädigt. Dieser Lernende beginnt wieder mit den Standardoptionen.</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Neu	Strg+N</translation>
    </message>
    <message>
        <source>&amp;Abort	Ctrl+A</source>
        <translation>&amp;Abbrechen	Strg+A</translation>
    </message>
    <message>
        <source>Play &amp;Racing Game	Ctrl+R</source>
        <translation>&amp;Rennspiel spielen	Strg+R</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Speed</source>
        <translation>T&amp;empo</translation>
    </message>
    <message>
        <source>Very Slow</source>
        <translation>Sehr langsam</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>Sehr schnell</translation>
    </message>
    <message>
        <source>Adaptive</source>
        <translation>Angepasst</translation>
    </message>
    <message>
        <source>User Define...</source>
        <translation>Eigene Einstellung...</translation>
    </message>
    <message>
        <source>&amp;Key Set</source>
        <translation>&amp;Tastensatz</translation>
    </message>
    <message>
        <source>Predefined Key Sets</source>
        <translation>Vorgegebene Tastensätze</translation>
    </message>
    <message>
        <source>LEVEL %d</source>
        <translation>STUFE %d</translation>
    </message>
    <message>
        <source>Numerical Key Pad</source>
        <translation>Ziffernblock</translation>
    </message>
    <message>
        <source>EXAM</source>
        <translation>PRÜFUNG</translation>
    </message>
    <message>
        <source>Open Text File...</source>
        <translation>Textdatei öffnen...</translation>
    </message>
    <message>
        <source>&amp;Difficulty</source>
        <translation>Sch&amp;wierigkeit</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Anfänger</translation>
    </message>
    <message>
        <source>General Player</source>
        <translation>Fortgeschritten</translation>
    </message>
    <message>
        <source>Skilled Player</source>
        <translation>Profi</translation>
    </message>
    <message>
        <source>Show hand</source>
        <translation>Hand zeigen</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Bestenliste</translation>
    </message>
    <message>
        <source>List High Scores...</source>
        <translation>Bestenliste zeigen...</translation>
    </message>
    <message>
        <source>Reset...</source>
        <translation>Zurücksetzen...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Sound Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximal</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Leise</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimal</translation>
    </message>
    <message>
        <source>Keyboard Layout Maps</source>
        <translation>Tastaturbelegungen</translation>
    </message>
    <message>
        <source>Load  Keyboard Layout Map...</source>
        <translation>Tastaturbelegung laden...</translation>
    </message>
    <message>
        <source>Use as Default</source>
        <translation>Als Standard verwenden</translation>
    </message>
    <message>
        <source>Picture Fonts</source>
        <translation>Bildschriften</translation>
    </message>
    <message>
        <source>Use Picture Font</source>
        <translation>Bildschrift verwenden</translation>
    </message>
    <message>
        <source>Load Picture Font...</source>
        <translation>Bildschrift laden...</translation>
    </message>
    <message>
        <source>Custom Backgrounds</source>
        <translation>Eigene Hintergründe</translation>
    </message>
    <message>
        <source>Load Background Bitmap...</source>
        <translation>Hintergrundbild laden...</translation>
    </message>
    <message>
        <source>Create Key-Map</source>
        <translation>Tastaturbelegung erstellen</translation>
    </message>
    <message>
        <source>Font for Razire Vadid...</source>
        <translation>Schrift für Razire Vadid...</translation>
    </message>
    <message>
        <source>Font for Racing Game...</source>
        <translation>Schrift für das Rennspiel...</translation>
    </message>
    <message>
        <source>Use Custom Tag</source>
        <translation>Eigene Tastenbeschriftung</translation>
    </message>
    <message>
        <source>Choose Tag Color...</source>
        <translation>Farbe der Beschriftung...</translation>
    </message>
    <message>
        <source>Choose Tag Font...</source>
        <translation>Schrift der Beschriftung...</translation>
    </message>
    <message>
        <source>Restore Default Background</source>
        <translation>Standardhintergrund wiederherstellen</translation>
    </message>
    <message>
        <source>Restore Custom Background</source>
        <translation>Eigenen Hintergrund wiederherstellen</translation>
    </message>
    <message>
        <source>Use Preferred Screen Size</source>
        <translation>Bevorzugte Bildschirmgröße</translation>
    </message>
    <message>
        <source>&amp;User</source>
        <translation>Be&amp;nutzer</translation>
    </message>
    <message>
        <source>Select User...</source>
        <translation>Benutzer wählen...</translation>
    </message>
    <message>
        <source>Add User...</source>
        <translation>Benutzer hinzufügen...</translation>
    </message>
    <message>
        <source>Delete User...</source>
        <translation>Benutzer löschen...</translation>
    </message>
    <message>
        <source>View Class History...</source>
        <translation>Lernverlauf anzeigen...</translation>
    </message>
    <message>
        <source>View Analysis Report...</source>
        <translation>Fehleranalyse anzeigen...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Pim_wick...</source>
        <translation>Ü&amp;ber Pim_wick...</translation>
    </message>
    <message>
        <source>Pim, help me!</source>
        <translation>Pim, hilf mir!</translation>
    </message>
    <message>
        <source>&amp;Back to Razire Vadid	Ctrl+R</source>
        <translation>&amp;Zurück zu Razire Vadid	Strg+R</translation>
    </message>
    <message>
        <source>Start Level</source>
        <translation>Startstufe</translation>
    </message>
    <message>
        <source>Level %d</source>
        <translation>Stufe %d</translation>
    </message>
    <message>
        <source>Rival Keeps My Pace</source>
        <translation>Gegner hält mein Tempo</translation>
    </message>
    <message>
        <source>&amp;Pause	Ctrl+P</source>
        <translation>&amp;Pause	Strg+P</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Racing game menu</source>
        <translation>Menü des Rennspiels</translation>
    </message>
    <message>
        <source>Typing class menu</source>
        <translation>Menü des Tippkurses</translation>
    </message>
    <message>
        <source>Speak the Keys</source>
        <translation>Tasten ansagen</translation>
    </message>
    <message>
        <source>Pim&apos;s &amp;practice</source>
        <translation>Pims Ü&amp;bung</translation>
    </message>
    <message>
        <source>&amp;Family page...</source>
        <translation>&amp;Familienseite...</translation>
    </message>
</context>
<context>
    <name>PimsPractice</name>
    <message>
        <source>Pim&apos;s practice is made from your own games, and there are none yet. Play a game first: Pim will watch which keys need a little more practice!</source>
        <translation>Pims Übung entsteht aus deinen eigenen Spielen, und es gibt noch keine. Spiel zuerst einmal: Pim schaut, welche Tasten noch etwas Übung brauchen!</translation>
    </message>
    <message>
        <source>Well done! Pim found no weak keys in your recent games. Keep playing, and Pim&apos;s practice will pick the keys that give you trouble.</source>
        <translation>Gut gemacht! Pim hat in deinen letzten Spielen keine schwachen Tasten gefunden. Spiel weiter, dann sucht Pims Übung die Tasten aus, die dir Mühe machen.</translation>
    </message>
    <message>
        <source>Pim&apos;s practice for %s: these keys come most often, the weakest first. Good luck!</source>
        <translation>Pims Übung für %s: Diese Tasten kommen am häufigsten, die schwächste zuerst. Viel Glück!</translation>
    </message>
    <message>
        <source>Pim&apos;s practice    before    after</source>
        <translation>Pims Übung        vorher    nachher</translation>
    </message>
</context>
<context>
    <name>PlayField</name>
    <message>
        <source>Learner: %s</source>
        <translation>Lernende(r): %s</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>Hello, are you ready to check out Pimwick&apos;s home?</source>
        <translation>Hallo, bist du bereit für Pimwicks Zuhause?</translation>
    </message>
    <message>
        <source>Click to visit</source>
        <translation>Zum Besuchen klicken</translation>
    </message>
    <message>
        <source>    Please click here to visit Pimwick&apos;s home.    </source>
        <translation>    Klicke hier für Pimwicks Zuhause.    </translation>
    </message>
    <message>
        <source>No web browser could be started to show Pimwick&apos;s home page.</source>
        <translation>Es konnte kein Webbrowser für Pimwicks Homepage gestartet werden.</translation>
    </message>
    <message>
        <source>READY</source>
        <translation>AUF DIE PLÄTZE</translation>
    </message>
    <message>
        <source>SET</source>
        <translation>FERTIG</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>LOS</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>SPIEL VORBEI</translation>
    </message>
    <message>
        <source>TRY AGAIN</source>
        <translation>NOCH EINMAL</translation>
    </message>
    <message>
        <source>Practice Makes Perfect</source>
        <translation>Übung macht den Meister</translation>
    </message>
    <message>
        <source>Enter the first character to start.  Type as fast as you can!</source>
        <translation>Tippe das erste Zeichen, um zu beginnen.  Tippe so schnell du kannst!</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Genauigkeit</translation>
    </message>
    <message>
        <source>The text file %1 cannot be used: line %2 holds %3.</source>
        <translation>Die Textdatei %1 kann nicht verwendet werden: Zeile %2 enthält %3.</translation>
    </message>
    <message>
        <source>bytes that are not UTF-8 text</source>
        <translation>Bytes, die kein UTF-8-Text sind</translation>
    </message>
    <message>
        <source>the character U+%1, which is not in the Windows-1252 character set</source>
        <translation>das Zeichen U+%1, das nicht im Zeichensatz Windows-1252 liegt</translation>
    </message>
    <message>
        <source>a NUL byte</source>
        <translation>ein NUL-Byte</translation>
    </message>
    <message>
        <source>the control byte 0x%1</source>
        <translation>das Steuerbyte 0x%1</translation>
    </message>
    <message>
        <source>The text file %1 is empty.</source>
        <translation>Die Textdatei %1 ist leer.</translation>
    </message>
    <message>
        <source>%1 is not a text file: it is not a regular file.</source>
        <translation>%1 ist keine Textdatei: Es ist keine normale Datei.</translation>
    </message>
    <message>
        <source>The text file %1 is too large: at most 16 MB can be opened.</source>
        <translation>Die Textdatei %1 ist zu groß: Höchstens 16 MB lassen sich öffnen.</translation>
    </message>
    <message>
        <source>Words/Minute</source>
        <translation>Wörter/Min.</translation>
    </message>
    <message>
        <source>Highest  WPM</source>
        <translation>Höchste WPM</translation>
    </message>
    <message>
        <source>You are using Picture Font.  If the text file you are going to use contains keys without corresponding Picture Font characters, these keys will be displayed as blank.</source>
        <translation>Du verwendest eine Bildschrift.  Enthält die Textdatei Tasten ohne passendes Zeichen in der Bildschrift, bleiben diese Tasten leer.</translation>
    </message>
    <message>
        <source>Sorry! The function is not designed to be used with picture font.</source>
        <translation>Leider ist diese Funktion nicht für Bildschriften gedacht.</translation>
    </message>
</context>
<context>
    <name>Racing</name>
    <message>
        <source>Good! Keep going!</source>
        <translation>Gut! Weiter so!</translation>
    </message>
    <message>
        <source>Very good! You have done a great job!</source>
        <translation>Sehr gut! Das hast du toll gemacht!</translation>
    </message>
    <message>
        <source>Excellent! Can you do better?!</source>
        <translation>Ausgezeichnet! Schaffst du noch mehr?!</translation>
    </message>
    <message>
        <source>Incredible! See how far can you go!</source>
        <translation>Unglaublich! Mal sehen, wie weit du kommst!</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>%1 was not found.</source>
        <translation>%1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>Der Zugriff auf %1 wurde verweigert.</translation>
    </message>
    <message>
        <source>There was not enough space on the disk for %1.</source>
        <translation>Auf dem Datenträger war nicht genug Platz für %1.</translation>
    </message>
    <message>
        <source>%1 is a folder, a device or a pipe, not a file.</source>
        <translation>%1 ist ein Ordner, ein Gerät oder eine Pipe, keine Datei.</translation>
    </message>
    <message>
        <source>An unexpected error occurred while accessing %1.</source>
        <translation>Beim Zugriff auf %1 ist ein unerwarteter Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>%1 could not be read when the program started, so it is not saved over. Your changes last until the program ends.</source>
        <translation>%1 konnte beim Programmstart nicht gelesen werden und wird daher nicht überschrieben. Deine Änderungen gelten bis zum Programmende.</translation>
    </message>
</context>
<context>
    <name>Scores</name>
    <message>
        <source>Highscores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Your Name:</source>
        <translation>Dein Name:</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Reset Highscores List</source>
        <translation>Bestenliste zurücksetzen</translation>
    </message>
    <message>
        <source>You are about to delete all the highscores.  </source>
        <translation>Du bist dabei, die ganze Bestenliste zu löschen.  </translation>
    </message>
    <message>
        <source>Are you sure you want to do this?</source>
        <translation>Bist du sicher?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pkt.</translation>
    </message>
    <message>
        <source>L</source>
        <translation>St</translation>
    </message>
    <message>
        <source>W/M</source>
        <translation>W/M</translation>
    </message>
    <message>
        <source>A</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>K</source>
        <translation>T</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Dein Name</translation>
    </message>
    <message>
        <source>%1. %2, score %3, level %4, %5 words a minute, accuracy %6 percent, %7, %8</source>
        <translation>%1. %2, %3 Punkte, Stufe %4, %5 Wörter pro Minute, Genauigkeit %6 Prozent, %7, %8</translation>
    </message>
    <message>
        <source>no name</source>
        <translation>ohne Namen</translation>
    </message>
    <message>
        <source>predefined keys</source>
        <translation>vorgegebene Tasten</translation>
    </message>
    <message>
        <source>user keys</source>
        <translation>eigene Tasten</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>Can not find the Midi device dirver!</source>
        <translation>Der MIDI-Gerätetreiber wurde nicht gefunden!</translation>
    </message>
    <message>
        <source>The specified device identifier is out of range.</source>
        <translation>Die angegebene Gerätekennung liegt außerhalb des Bereichs.</translation>
    </message>
    <message>
        <source>The specified resource is already allocated.</source>
        <translation>Die angegebene Ressource ist bereits belegt.</translation>
    </message>
    <message>
        <source>The system is unable to allocate or lock memory.</source>
        <translation>Das System kann keinen Speicher belegen oder sperren.</translation>
    </message>
    <message>
        <source>The specified pointer or structure is invalid.</source>
        <translation>Der angegebene Zeiger oder die Struktur ist ungültig.</translation>
    </message>
    <message>
        <source>No MIDI port was found. This error occurs only when the mapper is opened.</source>
        <translation>Es wurde kein MIDI-Anschluss gefunden. Dieser Fehler tritt nur beim Öffnen des Mappers auf.</translation>
    </message>
</context>
<context>
    <name>Typing</name>
    <message>
        <source>The hand-drawing only suggests which finger to use. The relative positions among fingers are not suggested.</source>
        <translation>Die gezeichnete Hand zeigt nur, welcher Finger tippt. Die Lage der Finger zueinander zeigt sie nicht.</translation>
    </message>
    <message>
        <source>I see !</source>
        <translation>Verstanden!</translation>
    </message>
    <message>
        <source>The key set is empty. Please enter at least one character to practise; the previous key set stays.</source>
        <translation>Der Tastensatz ist leer. Bitte gib mindestens ein Zeichen zum Üben ein; der bisherige Tastensatz bleibt.</translation>
    </message>
    <message>
        <source>User Defined Keyset</source>
        <translation>Eigener Tastensatz</translation>
    </message>
    <message>
        <source>Please enter the characters you want to practice.</source>
        <translation>Gib die Zeichen ein, die du üben möchtest.</translation>
    </message>
    <message>
        <source> include ENTER key</source>
        <translation> mit EINGABE-Taste</translation>
    </message>
    <message>
        <source>User Defined Speed</source>
        <translation>Eigenes Tempo</translation>
    </message>
    <message>
        <source>Please move the tab to your desired time interval between two key events</source>
        <translation>Schiebe den Regler auf die gewünschte Zeit zwischen zwei Tasten</translation>
    </message>
    <message>
        <source>second(s)</source>
        <translation>Sekunde(n)</translation>
    </message>
    <message>
        <source>Characters to practise</source>
        <translation>Zeichen zum Üben</translation>
    </message>
    <message>
        <source>Time between two keys</source>
        <translation>Zeit zwischen zwei Tasten</translation>
    </message>
    <message>
        <source>Seconds between two keys</source>
        <translation>Sekunden zwischen zwei Tasten</translation>
    </message>
    <message>
        <source>About the Hand Drawing</source>
        <translation>Über die gezeichnete Hand</translation>
    </message>
</context>
<context>
    <name>Users</name>
    <message>
        <source>Delete a user</source>
        <translation>Benutzer löschen</translation>
    </message>
    <message>
        <source>Also delete the user&apos;s record &amp;file</source>
        <translation>Auch die &amp;Datei des Benutzers löschen</translation>
    </message>
    <message>
        <source>&amp;Delete It</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Select the user :</source>
        <translation>Benutzer &amp;wählen :</translation>
    </message>
    <message>
        <source>&amp;Enter the password :</source>
        <translation>&amp;Passwort eingeben :</translation>
    </message>
    <message>
        <source>Become a new user</source>
        <translation>Neuer Benutzer</translation>
    </message>
    <message>
        <source>Please enter your name and password.</source>
        <translation>Bitte gib deinen Namen und dein Passwort ein.</translation>
    </message>
    <message>
        <source>Your &amp;name:</source>
        <translation>Dein &amp;Name:</translation>
    </message>
    <message>
        <source>Enter up to 8 characters as the password to access your personal practice record:</source>
        <translation>Gib bis zu 8 Zeichen als Passwort für deine persönlichen Übungsdaten ein:</translation>
    </message>
    <message>
        <source>Your &amp;Password:</source>
        <translation>Dein &amp;Passwort:</translation>
    </message>
    <message>
        <source>Please enter up to 8 characters as the filename of your record file:(example: Pimwick for Pimwick.usr)</source>
        <translation>Gib bis zu 8 Zeichen als Namen deiner Datei ein:(Beispiel: Pimwick für Pimwick.usr)</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Select User</source>
        <translation>Benutzer wählen</translation>
    </message>
    <message>
        <source>Please select a user from the list-box. Your progress will be recorded to the corresponding user history file.   If you can not find your name here, you have to add your name to the user-list by clicking on the menu item &lt;User/Add User&gt;.</source>
        <translation>Bitte wähle einen Benutzer aus der Liste. Dein Fortschritt wird in der Verlaufsdatei dieses Benutzers festgehalten.   Wenn du deinen Namen hier nicht findest, füge ihn über den Menüpunkt &lt;Benutzer/Benutzer hinzufügen&gt; zur Liste hinzu.</translation>
    </message>
    <message>
        <source>User&apos;s &amp;Name</source>
        <translation>&amp;Name des Benutzers</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation>&amp;Passwort</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Add New User</source>
        <translation>Neuen Benutzer &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Can NOT open the file USERS.REC. A new USERS.REC will be created.</source>
        <translation>Die Datei USERS.REC kann NICHT geöffnet werden. Eine neue USERS.REC wird angelegt.</translation>
    </message>
    <message>
        <source>The password you entered is not correct!</source>
        <translation>Das eingegebene Passwort stimmt nicht!</translation>
    </message>
    <message>
        <source>No valid user name is selected!  Please select it again.</source>
        <translation>Es ist kein gültiger Benutzername gewählt!  Bitte wähle ihn noch einmal.</translation>
    </message>
    <message>
        <source>The user name you just entered has been used already. Please enter another one.</source>
        <translation>Den eben eingegebenen Benutzernamen gibt es schon. Bitte gib einen anderen ein.</translation>
    </message>
    <message>
        <source>The filename you just entered has been used already.  Please enter another one.</source>
        <translation>Den eben eingegebenen Dateinamen gibt es schon.  Bitte gib einen anderen ein.</translation>
    </message>
    <message>
        <source>All fields must be filled</source>
        <translation>Alle Felder müssen ausgefüllt sein</translation>
    </message>
    <message>
        <source>Please Enter A New User Name</source>
        <translation>Bitte gib einen neuen Benutzernamen ein</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Bitte gib höchstens %1 Zeichen ein.</translation>
    </message>
    <message>
        <source>Please enter a plain file name: 1 to 8 characters, without \, / or : or control characters, not beginning with a dot.</source>
        <translation>Bitte gib einen einfachen Dateinamen ein: 1 bis 8 Zeichen, ohne \, / oder : und ohne Steuerzeichen, nicht mit einem Punkt am Anfang.</translation>
    </message>
    <message>
        <source>A user name can not hold control characters. Please enter another one.</source>
        <translation>Ein Benutzername darf keine Steuerzeichen enthalten. Bitte gib einen anderen ein.</translation>
    </message>
    <message>
        <source>The file USERS.REC is damaged and could not be kept as USERS.REC.bad. It is left as it is.</source>
        <translation>Die Datei USERS.REC ist beschädigt und konnte nicht als USERS.REC.bad aufgehoben werden. Sie bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>The record file name %s of this user is not a plain file name in this folder. It is not used.</source>
        <translation>Der Dateiname %s dieses Benutzers ist kein einfacher Dateiname in diesem Ordner. Er wird nicht verwendet.</translation>
    </message>
    <message>
        <source>The password could not be stored. Please try again.</source>
        <translation>Das Passwort konnte nicht gespeichert werden. Bitte versuche es noch einmal.</translation>
    </message>
    <message>
        <source>The password library could not be started. Pimwick will end.</source>
        <translation>Die Passwort-Bibliothek konnte nicht gestartet werden. Pimwick wird beendet.</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>File name of your record</source>
        <translation>Name deiner Datei</translation>
    </message>
    <message>
        <source>Up to 8 characters, for example Pimwick for Pimwick.usr</source>
        <translation>Bis zu 8 Zeichen, zum Beispiel Pimwick für Pimwick.usr</translation>
    </message>
    <message>
        <source>The file USERS.REC is damaged. Do you want to keep it as USERS.REC.bad and start a new list of users?</source>
        <translation>Die Datei USERS.REC ist beschädigt. Möchtest du sie als USERS.REC.bad aufheben und eine neue Benutzerliste beginnen?</translation>
    </message>
    <message>
        <source>The file USERS.REC is too large to be a list of users (over 16 MiB). It is left as it is.</source>
        <translation>Die Datei USERS.REC ist zu groß für eine Benutzerliste (über 16 MiB). Sie bleibt, wie sie ist.</translation>
    </message>
</context>
</TS>
