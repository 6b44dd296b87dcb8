<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutBox</name>
    <message>
        <source>About memdeck</source>
        <translation>Über memdeck</translation>
    </message>
    <message>
        <source>memdeck %1</source>
        <translation>memdeck %1</translation>
    </message>
    <message>
        <source>Keeps the band quick memories and the general-purpose memories of K3 and KX3 transceivers, moves them to and from the radio and into files.</source>
        <translation>Verwaltet die Band-Schnellspeicher und die Allzweckspeicher von K3- und KX3-Transceivern, überträgt sie zum und vom Funkgerät und in Dateien.</translation>
    </message>
    <message>
        <source>Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later). It comes with no warranty.</source>
        <translation>Freie Software unter der GNU General Public License, Version 3 oder später (GPL-3.0-or-later). Sie wird ohne jede Gewährleistung bereitgestellt.</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>&amp;Show memdeck</source>
        <translation>memdeck &amp;zeigen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>BackupFolder</name>
    <message>
        <source>&quot;%1&quot; is not a regular file.</source>
        <translation>„%1“ ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>The memories to back up do not have the shape of the banks.</source>
        <translation>Die zu sichernden Speicher haben nicht die Form der Speicherbänke.</translation>
    </message>
    <message>
        <source>Cannot make the backup folder &quot;%1&quot;.</source>
        <translation>Der Sicherungsordner „%1“ kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The names of the backup, &quot;%1&quot;, cannot be read.</source>
        <translation>Die Namen der Sicherung, „%1“, können nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The names of the backup, &quot;%1&quot;, are damaged.</source>
        <translation>Die Namen der Sicherung, „%1“, sind beschädigt.</translation>
    </message>
</context>
<context>
    <name>BackupMenuActions</name>
    <message>
        <source>&amp;Restore from Backup…</source>
        <translation>Aus Sicherung &amp;wiederherstellen…</translation>
    </message>
    <message>
        <source>Show &amp;Backups</source>
        <translation>&amp;Sicherungen zeigen</translation>
    </message>
    <message>
        <source>The backups are in %1.</source>
        <translation>Die Sicherungen liegen in %1.</translation>
    </message>
</context>
<context>
    <name>BackupRestore</name>
    <message>
        <source>Restore Backup of %1</source>
        <translation>Sicherung vom %1 wiederherstellen</translation>
    </message>
    <message>
        <source>Restored the backup of %1.</source>
        <translation>Die Sicherung vom %1 wurde wiederhergestellt.</translation>
    </message>
    <message>
        <source>Restored the backup of %1; the memories it replaced could not be backed up: %2</source>
        <translation>Die Sicherung vom %1 wurde wiederhergestellt; die ersetzten Speicher konnten nicht gesichert werden: %2</translation>
    </message>
    <message>
        <source>It holds what no memory can hold, so nothing was restored. %1</source>
        <translation>Sie enthält, was kein Speicher aufnehmen kann; daher wurde nichts wiederhergestellt. %1</translation>
    </message>
</context>
<context>
    <name>BandPage</name>
    <message>
        <source>%1 quick memories M1 to M4</source>
        <translation>Schnellspeicher M1 bis M4 für %1</translation>
    </message>
    <message>
        <source>Read M1–M4 of %1 out of the radio</source>
        <translation>M1–M4 für %1 aus dem Funkgerät lesen</translation>
    </message>
    <message>
        <source>Read %1</source>
        <translation>%1 lesen</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Store M1–M4 of %1 into the radio</source>
        <translation>M1–M4 für %1 im Funkgerät speichern</translation>
    </message>
    <message>
        <source>Write %1</source>
        <translation>%1 schreiben</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
</context>
<context>
    <name>BankChanges</name>
    <message>
        <source>A transfer is running; wait until it has finished.</source>
        <translation>Eine Übertragung läuft; bitte warten Sie, bis sie beendet ist.</translation>
    </message>
    <message>
        <source>The backup could not be read.</source>
        <translation>Die Sicherung konnte nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>BankStore</name>
    <message>
        <source>Some of %1 could not be read, and no copy of it could be made. memdeck will not write to it during this run; changes are not saved.</source>
        <translation>Ein Teil von %1 konnte nicht gelesen werden, und es konnte keine Kopie davon angelegt werden. memdeck schreibt in diesem Lauf nicht hinein; Änderungen werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was hidden by the damaged value before it; it was read from its own line.</source>
        <translation>„%1“ war durch den beschädigten Wert davor verdeckt; es wurde aus seiner eigenen Zeile gelesen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was hidden by the damaged value before it and could not be read from its own line either.</source>
        <translation>„%1“ war durch den beschädigten Wert davor verdeckt und konnte auch aus seiner eigenen Zeile nicht gelesen werden.</translation>
    </message>
    <message>
        <source>A copy of the whole settings file, as it was, was kept as %1.</source>
        <translation>Eine Kopie der ganzen Einstellungsdatei, so wie sie war, wurde als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>Stored memories could not be read; empty memories are used instead.</source>
        <translation>Gespeicherte Speicher konnten nicht gelesen werden; stattdessen werden leere Speicher verwendet.</translation>
    </message>
    <message>
        <source>The settings file was damaged; memdeck read all it could of it.</source>
        <translation>Die Einstellungsdatei war beschädigt; memdeck hat alles gelesen, was sich daraus lesen ließ.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was hidden by the damaged value before it and could not be read from its own line either (%2)</source>
        <translation>„%1“ war durch den beschädigten Wert davor verdeckt und konnte auch aus seiner eigenen Zeile nicht gelesen werden (%2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be read (%2)</source>
        <translation>„%1“ konnte nicht gelesen werden (%2)</translation>
    </message>
    <message>
        <source>%1; its value was kept under &quot;%2&quot;.</source>
        <translation>%1; sein Wert wurde unter „%2“ aufbewahrt.</translation>
    </message>
    <message>
        <source>%1; its value is in the copy of the settings file.</source>
        <translation>%1; sein Wert steht in der Kopie der Einstellungsdatei.</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>The settings file could not be read.</source>
        <translation>Die Einstellungsdatei konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 could not be read. A copy of it was kept as %2; memdeck goes on with what could be read.</source>
        <translation>%1 konnte nicht gelesen werden. Eine Kopie davon wurde als %2 aufbewahrt; memdeck arbeitet mit dem weiter, was gelesen werden konnte.</translation>
    </message>
    <message>
        <source>%1 could not be read, and no copy of it could be made. memdeck will not write to it during this run; changes are not saved.</source>
        <translation>%1 konnte nicht gelesen werden, und es konnte keine Kopie davon angelegt werden. memdeck schreibt in diesem Lauf nicht hinein; Änderungen werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>the disk is read-only.</source>
        <translation>der Datenträger ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>there is no permission to write the file or its folder.</source>
        <translation>es fehlt die Berechtigung, die Datei oder ihren Ordner zu schreiben.</translation>
    </message>
    <message>
        <source>the disk is full.</source>
        <translation>der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>the file could not be read.</source>
        <translation>die Datei konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>the file could not be written.</source>
        <translation>die Datei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The memory names stored under &quot;%1&quot; could not be read; the memories have no names. The value was kept under &quot;%2&quot;.</source>
        <translation>Die unter „%1“ gespeicherten Speichernamen konnten nicht gelesen werden; die Speicher haben keine Namen. Der Wert wurde unter „%2“ aufbewahrt.</translation>
    </message>
    <message>
        <source>What memdeck knew of the radio&apos;s memories, stored under &quot;%1&quot;, could not be read; the tables mark every memory as not known until the radio is read again. The value was kept under &quot;%2&quot;.</source>
        <translation>Was memdeck über die Speicher des Funkgeräts wusste, gespeichert unter „%1“, konnte nicht gelesen werden; die Tabellen markieren jeden Speicher als unbekannt, bis das Funkgerät wieder gelesen wird. Der Wert wurde unter „%2“ aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>BinaryPlist</name>
    <message>
        <source>The file is too large (%1 bytes) to be a property list of this program.</source>
        <translation>Die Datei ist zu groß (%1 Byte), um eine Property-Liste dieses Programms zu sein.</translation>
    </message>
    <message>
        <source>The file is not a binary property list.</source>
        <translation>Die Datei ist keine binäre Property-Liste.</translation>
    </message>
    <message>
        <source>The property list is truncated.</source>
        <translation>Die Property-Liste ist abgeschnitten.</translation>
    </message>
    <message>
        <source>The property list&apos;s trailer is damaged.</source>
        <translation>Der Abschluss der Property-Liste ist beschädigt.</translation>
    </message>
    <message>
        <source>The property list&apos;s trailer is damaged (no top object).</source>
        <translation>Der Abschluss der Property-Liste ist beschädigt (kein oberstes Objekt).</translation>
    </message>
    <message>
        <source>The property list&apos;s offset table lies outside the file.</source>
        <translation>Die Offset-Tabelle der Property-Liste liegt außerhalb der Datei.</translation>
    </message>
    <message>
        <source>The property list claims more objects than the file holds.</source>
        <translation>Die Property-Liste gibt mehr Objekte an, als die Datei enthält.</translation>
    </message>
    <message>
        <source>Object %1 of the property list lies outside the object area.</source>
        <translation>Objekt %1 der Property-Liste liegt außerhalb des Objektbereichs.</translation>
    </message>
    <message>
        <source>The property list holds a damaged length.</source>
        <translation>Die Property-Liste enthält eine beschädigte Länge.</translation>
    </message>
    <message>
        <source>The property list holds a length of %1, more than the file holds.</source>
        <translation>Die Property-Liste enthält eine Länge von %1, mehr als die Datei enthält.</translation>
    </message>
    <message>
        <source>The property list refers to object %1, which does not exist.</source>
        <translation>Die Property-Liste verweist auf Objekt %1, das es nicht gibt.</translation>
    </message>
    <message>
        <source>The property list expands to more than %1 MB when read; no file of this program comes near that.</source>
        <translation>Die Property-Liste wird beim Lesen größer als %1 MB; keine Datei dieses Programms kommt dem nahe.</translation>
    </message>
    <message>
        <source>The property list holds too many values.</source>
        <translation>Die Property-Liste enthält zu viele Werte.</translation>
    </message>
    <message>
        <source>The property list holds an integer too large for this program.</source>
        <translation>Die Property-Liste enthält eine ganze Zahl, die für dieses Programm zu groß ist.</translation>
    </message>
    <message>
        <source>The property list holds an ASCII string with a non-ASCII byte.</source>
        <translation>Die Property-Liste enthält eine ASCII-Zeichenkette mit einem Nicht-ASCII-Byte.</translation>
    </message>
    <message>
        <source>The property list is nested too deeply.</source>
        <translation>Die Property-Liste ist zu tief verschachtelt.</translation>
    </message>
    <message>
        <source>The property list holds an object of unknown type (marker 0x%1).</source>
        <translation>Die Property-Liste enthält ein Objekt unbekannten Typs (Kennung 0x%1).</translation>
    </message>
    <message>
        <source>The property list contains a reference cycle.</source>
        <translation>Die Property-Liste enthält einen Verweiszyklus.</translation>
    </message>
    <message>
        <source>The property list holds a dictionary key that is not a string.</source>
        <translation>Die Property-Liste enthält einen Wörterbuchschlüssel, der keine Zeichenkette ist.</translation>
    </message>
    <message>
        <source>The property list holds a dictionary that repeats the key &quot;%1&quot;.</source>
        <translation>Die Property-Liste enthält ein Wörterbuch, das den Schlüssel „%1“ wiederholt.</translation>
    </message>
</context>
<context>
    <name>ChirpCsv</name>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>the same column as column %1</source>
        <translation>dieselbe Spalte wie Spalte %1</translation>
    </message>
    <message>
        <source>the header names no %1 column; a CHIRP CSV begins with %2</source>
        <translation>die Kopfzeile nennt keine Spalte %1; eine CHIRP-CSV beginnt mit %2</translation>
    </message>
    <message>
        <source>a frequency cannot be negative</source>
        <translation>eine Frequenz kann nicht negativ sein</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a channel number</source>
        <translation>„%1“ ist keine Kanalnummer</translation>
    </message>
    <message>
        <source>channel %1 is above 99; memdeck takes channels 0 to 99 from CHIRP</source>
        <translation>Kanal %1 liegt über 99; memdeck übernimmt von CHIRP die Kanäle 0 bis 99</translation>
    </message>
    <message>
        <source>channel %1 is also on row %2</source>
        <translation>Kanal %1 steht auch in Zeile %2</translation>
    </message>
    <message>
        <source>mode &quot;%1&quot; has no counterpart on the K3 or KX3</source>
        <translation>die Betriebsart „%1“ hat beim K3 und KX3 keine Entsprechung</translation>
    </message>
    <message>
        <source>duplex is empty, &quot;split&quot;, &quot;+&quot;, &quot;-&quot; or &quot;off&quot;, not &quot;%1&quot;</source>
        <translation>Duplex ist leer, „split“, „+“, „-“ oder „off“, nicht „%1“</translation>
    </message>
    <message>
        <source>the file holds no channel with a frequency</source>
        <translation>die Datei enthält keinen Kanal mit einer Frequenz</translation>
    </message>
    <message>
        <source>mode &quot;%1&quot; is reversed; memdeck&apos;s memories hold no reversed modes, and the plain mode would be another one</source>
        <translation>die Betriebsart „%1“ ist umgekehrt; die Speicher von memdeck enthalten keine umgekehrten Betriebsarten, und die einfache Betriebsart wäre eine andere</translation>
    </message>
    <message>
        <source>tones</source>
        <translation>Töne</translation>
    </message>
    <message>
        <source>skip flags</source>
        <translation>Skip-Markierungen</translation>
    </message>
    <message>
        <source>comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <source>duplex &quot;off&quot; (transmit inhibited)</source>
        <translation>Duplex „off“ (Senden gesperrt)</translation>
    </message>
    <message>
        <source>%1 MHz is below any frequency the radio tunes</source>
        <translation>%1 MHz liegt unter jeder Frequenz, die das Funkgerät abstimmen kann</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Keeps the band quick memories and the general-purpose memories of K3 and KX3 transceivers.</source>
        <translation>Verwaltet die Band-Schnellspeicher und die Allzweckspeicher von K3- und KX3-Transceivern.</translation>
    </message>
    <message>
        <source>Memory files to import: kx3 (band memories), kx2 (general-purpose memories), kx1 (one memory group).</source>
        <translation>Zu importierende Speicherdateien: kx3 (Bandspeicher), kx2 (Allzweckspeicher), kx1 (eine Speichergruppe).</translation>
    </message>
    <message>
        <source>files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>[files...]</source>
        <translation>[Dateien...]</translation>
    </message>
</context>
<context>
    <name>CompareDialog</name>
    <message>
        <source>Compare with Radio</source>
        <translation>Mit dem Funkgerät vergleichen</translation>
    </message>
    <message>
        <source>Memories that differ from the radio</source>
        <translation>Speicher, die vom Funkgerät abweichen</translation>
    </message>
    <message>
        <source>Take, write or close</source>
        <translation>Übernehmen, schreiben oder schließen</translation>
    </message>
    <message numerus="yes">
        <source>Compared %1: the radio holds every memory as the tables show it (%n agree).</source>
        <translation>
            <numerusform>%1 verglichen: Das Funkgerät enthält jeden Speicher so, wie ihn die Tabellen zeigen (%n stimmt überein).</numerusform>
            <numerusform>%1 verglichen: Das Funkgerät enthält jeden Speicher so, wie ihn die Tabellen zeigen (%n stimmen überein).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Compared %1: %n memories agree with the radio; these differ.</source>
        <translation>
            <numerusform>%1 verglichen: %n Speicher stimmt mit dem Funkgerät überein; diese weichen ab.</numerusform>
            <numerusform>%1 verglichen: %n Speicher stimmen mit dem Funkgerät überein; diese weichen ab.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Take from Radio</source>
        <translation>Vom Funkgerät über&amp;nehmen</translation>
    </message>
    <message>
        <source>Take the selected memories from the radio into the tables</source>
        <translation>Die ausgewählten Speicher vom Funkgerät in die Tabellen übernehmen</translation>
    </message>
    <message>
        <source>&amp;Write to Radio</source>
        <translation>In das Funkgerät &amp;schreiben</translation>
    </message>
    <message>
        <source>Write the selected memories to the radio</source>
        <translation>Die ausgewählten Speicher in das Funkgerät schreiben</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ComparisonModel</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>In the tables</source>
        <translation>In den Tabellen</translation>
    </message>
    <message>
        <source>In the radio</source>
        <translation>Im Funkgerät</translation>
    </message>
</context>
<context>
    <name>CsvImportExport</name>
    <message>
        <source>memdeck CSV files</source>
        <translation>memdeck-CSV-Dateien</translation>
    </message>
    <message>
        <source>CHIRP CSV files</source>
        <translation>CHIRP-CSV-Dateien</translation>
    </message>
    <message>
        <source>The memories could not be exported.</source>
        <translation>Die Speicher konnten nicht exportiert werden.</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Nach %1 exportiert</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Die Datei konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The CSV file was not imported.</source>
        <translation>Die CSV-Datei wurde nicht importiert.</translation>
    </message>
    <message>
        <source>

No memory has changed.</source>
        <translation>

Kein Speicher wurde geändert.</translation>
    </message>
    <message>
        <source>Imported 1 memory from %1</source>
        <translation>1 Speicher aus %1 importiert</translation>
    </message>
    <message>
        <source>Imported %1 memories from %2</source>
        <translation>%1 Speicher aus %2 importiert</translation>
    </message>
    <message>
        <source> (1 row without a frequency left out)</source>
        <translation> (1 Zeile ohne Frequenz ausgelassen)</translation>
    </message>
    <message>
        <source> (%1 rows without a frequency left out)</source>
        <translation> (%1 Zeilen ohne Frequenz ausgelassen)</translation>
    </message>
    <message>
        <source>%1

%2</source>
        <translation>%1

%2</translation>
    </message>
    <message>
        <source>; left out: %1</source>
        <translation>; ausgelassen: %1</translation>
    </message>
    <message numerus="yes">
        <source>; %n only in a transverter band or outside the amateur bands</source>
        <translation>
            <numerusform>; %n nur in einem Transverterband oder außerhalb der Amateurfunkbänder</numerusform>
            <numerusform>; %n nur in einem Transverterband oder außerhalb der Amateurfunkbänder</numerusform>
        </translation>
    </message>
    <message>
        <source>Left out, as a K3 or KX3 memory has no place for them:</source>
        <translation>Ausgelassen, da ein Speicher des K3 oder KX3 keinen Platz dafür hat:</translation>
    </message>
    <message>
        <source>Marked, and asked about before a write:</source>
        <translation>Markiert; vor dem Schreiben wird nachgefragt:</translation>
    </message>
    <message>
        <source>Not everything in %1 was imported as it stands.</source>
        <translation>Nicht alles in %1 wurde unverändert importiert.</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>%1 importieren</translation>
    </message>
</context>
<context>
    <name>CsvReader</name>
    <message>
        <source>the CSV reader could not start</source>
        <translation>der CSV-Leser konnte nicht starten</translation>
    </message>
    <message>
        <source>more than %1 rows; memdeck holds 154 memories</source>
        <translation>mehr als %1 Zeilen; memdeck hält 154 Speicher</translation>
    </message>
    <message>
        <source>a quoted cell starting on line %1 has no closing quote</source>
        <translation>einer in Anführungszeichen gesetzten Zelle ab Zeile %1 fehlt das schließende Anführungszeichen</translation>
    </message>
    <message>
        <source>the file is marked as %1 text but is not valid %1; save it as UTF-8 CSV</source>
        <translation>die Datei ist als %1-Text gekennzeichnet, ist aber kein gültiges %1; speichern Sie sie als UTF-8-CSV</translation>
    </message>
    <message>
        <source>the file looks like UTF-16 text without a byte-order mark; save it as UTF-8 CSV</source>
        <translation>die Datei sieht nach UTF-16-Text ohne Byte-Order-Mark aus; speichern Sie sie als UTF-8-CSV</translation>
    </message>
</context>
<context>
    <name>EditMenuActions</name>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Undone: %1. Nothing was sent to the radio.</source>
        <translation>Rückgängig gemacht: %1. Nichts wurde an das Funkgerät gesendet.</translation>
    </message>
    <message>
        <source>Redone: %1. Nothing was sent to the radio.</source>
        <translation>Wiederholt: %1. Nichts wurde an das Funkgerät gesendet.</translation>
    </message>
    <message>
        <source>Select the rows to copy.</source>
        <translation>Wählen Sie die zu kopierenden Zeilen aus.</translation>
    </message>
    <message>
        <source>Copied 1 row.</source>
        <translation>1 Zeile kopiert.</translation>
    </message>
    <message>
        <source>Copied %1 rows.</source>
        <translation>%1 Zeilen kopiert.</translation>
    </message>
    <message>
        <source>Select the rows to cut.</source>
        <translation>Wählen Sie die auszuschneidenden Zeilen aus.</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Nothing was pasted: wait until the transfer has finished.</source>
        <translation>Nichts wurde eingefügt: Warten Sie, bis die Übertragung beendet ist.</translation>
    </message>
    <message>
        <source>Nothing was pasted. %1</source>
        <translation>Nichts wurde eingefügt. %1</translation>
    </message>
    <message>
        <source>Nothing was pasted: no row of the table is left from the selected one on.</source>
        <translation>Nichts wurde eingefügt: Ab der ausgewählten Zeile ist keine Zeile der Tabelle mehr übrig.</translation>
    </message>
    <message>
        <source>Paste into %1</source>
        <translation>In %1 einfügen</translation>
    </message>
    <message>
        <source>Pasted 1 row into %1.</source>
        <translation>1 Zeile in %1 eingefügt.</translation>
    </message>
    <message>
        <source>Pasted %1 rows into %2.</source>
        <translation>%1 Zeilen in %2 eingefügt.</translation>
    </message>
    <message>
        <source>1 row past the end of the table was left out.</source>
        <translation>1 Zeile hinter dem Ende der Tabelle wurde ausgelassen.</translation>
    </message>
    <message>
        <source>%1 rows past the end of the table were left out.</source>
        <translation>%1 Zeilen hinter dem Ende der Tabelle wurden ausgelassen.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Wait until the transfer has finished.</source>
        <translation>Warten Sie, bis die Übertragung beendet ist.</translation>
    </message>
    <message>
        <source>Select the rows to clear.</source>
        <translation>Wählen Sie die zu leerenden Zeilen aus.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 %2.</source>
        <translation>%1 %2.</translation>
    </message>
    <message>
        <source>Nothing was pasted. %1 (for %2)</source>
        <translation>Nichts wurde eingefügt. %1 (für %2)</translation>
    </message>
</context>
<context>
    <name>FilePanels</name>
    <message>
        <source>This cannot be opened.</source>
        <translation>Dies kann nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>FrequencyPolicy</name>
    <message>
        <source>%1 is below the radio&apos;s lowest frequency, 500 kHz</source>
        <translation>%1 liegt unter der niedrigsten Frequenz des Funkgeräts, 500 kHz</translation>
    </message>
    <message>
        <source>%1 is outside the radio&apos;s range (500 kHz to 30 MHz and 48 to 54 MHz)</source>
        <translation>%1 liegt außerhalb des Bereichs des Funkgeräts (500 kHz bis 30 MHz und 48 bis 54 MHz)</translation>
    </message>
    <message>
        <source>%1 is in the 2 m band: only in a transverter band set up on the radio, or on a KX3 with its 2 m module</source>
        <translation>%1 liegt im 2-m-Band: nur in einem am Funkgerät eingerichteten Transverterband oder bei einem KX3 mit seinem 2-m-Modul</translation>
    </message>
    <message>
        <source>%1 is in the %2 band: only in a transverter band set up on the radio</source>
        <translation>%1 liegt im Band %2: nur in einem am Funkgerät eingerichteten Transverterband</translation>
    </message>
    <message>
        <source>the frequency is not a number</source>
        <translation>die Frequenz ist keine Zahl</translation>
    </message>
    <message>
        <source>%1: a frequency cannot be negative</source>
        <translation>%1: eine Frequenz kann nicht negativ sein</translation>
    </message>
    <message>
        <source>%1 is in the %2 band; band memories hold 160 m to 6 m</source>
        <translation>%1 liegt im Band %2; Bandspeicher nehmen 160 m bis 6 m auf</translation>
    </message>
    <message>
        <source>%1 is in the %2 band, not in %3: the radio would store it into a %2 quick memory</source>
        <translation>%1 liegt im Band %2, nicht im Band %3: das Funkgerät würde sie in einem Schnellspeicher für %2 speichern</translation>
    </message>
    <message>
        <source>%1 is in no amateur band; the radio may store it into another band&apos;s quick memory than %2</source>
        <translation>%1 liegt in keinem Amateurfunkband; das Funkgerät speichert sie womöglich im Schnellspeicher eines anderen Bands als %2</translation>
    </message>
    <message>
        <source> and in no amateur band a transverter could serve</source>
        <translation> und in keinem Amateurfunkband, das ein Transverter abdecken könnte</translation>
    </message>
    <message>
        <source>mode index %1 is not in the mode table (0 to 8, or none)</source>
        <translation>der Betriebsartindex %1 steht nicht in der Tabelle der Betriebsarten (0 bis 8 oder keiner)</translation>
    </message>
    <message>
        <source>%1 has no mode A; a memory with a frequency needs its mode</source>
        <translation>%1 hat keine Betriebsart A; ein Speicher mit einer Frequenz braucht seine Betriebsart</translation>
    </message>
    <message>
        <source>As %1 it would be in range: a spreadsheet may have read the decimal point as a digit-group mark (LibreOffice Calc does so in a German or other decimal-comma locale). Check the language set for the column in the spreadsheet&apos;s text import, or its locale.</source>
        <translation>Als %1 läge sie im Bereich: Eine Tabellenkalkulation hat den Dezimalpunkt womöglich als Tausendertrennzeichen gelesen (LibreOffice Calc tut das bei deutschem oder einem anderen Gebietsschema mit Dezimalkomma). Prüfen Sie die Sprache, die beim Textimport der Tabellenkalkulation für die Spalte eingestellt ist, oder ihr Gebietsschema.</translation>
    </message>
    <message>
        <source>As %1 it would be in range: a digit-group mark may have been read as a decimal point (&quot;14,070&quot; written for 14070 kHz in an English locale, or &quot;14.070&quot; in a German one). memdeck reads numbers without digit groups: check the spreadsheet&apos;s number format and locale.</source>
        <translation>Als %1 läge sie im Bereich: Ein Tausendertrennzeichen wurde womöglich als Dezimalzeichen gelesen („14,070“ für 14070 kHz in einem englischen Gebietsschema geschrieben oder „14.070“ in einem deutschen). memdeck liest Zahlen ohne Tausendertrennzeichen: Prüfen Sie Zahlenformat und Gebietsschema der Tabellenkalkulation.</translation>
    </message>
</context>
<context>
    <name>FrequencyText</name>
    <message>
        <source>&quot;%1&quot; is not a frequency</source>
        <translation>„%1“ ist keine Frequenz</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has digit groups or more than one decimal mark; write the number without groups, e.g. 14070.150</source>
        <translation>„%1“ hat Tausendertrennzeichen oder mehr als ein Dezimalzeichen; schreiben Sie die Zahl ohne Tausendertrennzeichen, z. B. 14070.150</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has a comma; this file takes a decimal point, e.g. 14.070150</source>
        <translation>„%1“ hat ein Komma; diese Datei verlangt einen Dezimalpunkt, z. B. 14.070150</translation>
    </message>
</context>
<context>
    <name>GroupPage</name>
    <message>
        <source>Memory channels %1</source>
        <translation>Speicherkanäle %1</translation>
    </message>
    <message>
        <source>Read channels %1 out of the radio</source>
        <translation>Kanäle %1 aus dem Funkgerät lesen</translation>
    </message>
    <message>
        <source>Read channels %1</source>
        <translation>Kanäle %1 lesen</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Store channels %1 into the radio</source>
        <translation>Kanäle %1 im Funkgerät speichern</translation>
    </message>
    <message>
        <source>Write channels %1</source>
        <translation>Kanäle %1 schreiben</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Read a memory group file (.kx1) into these channels</source>
        <translation>Eine Gruppen-Speicherdatei (.kx1) in diese Kanäle lesen</translation>
    </message>
    <message>
        <source>Import channels %1</source>
        <translation>Kanäle %1 importieren</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importieren…</translation>
    </message>
    <message>
        <source>Save these channels as a memory group file (.kx1)</source>
        <translation>Diese Kanäle als Gruppen-Speicherdatei (.kx1) speichern</translation>
    </message>
    <message>
        <source>Export channels %1</source>
        <translation>Kanäle %1 exportieren</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportieren…</translation>
    </message>
</context>
<context>
    <name>ImportProblem</name>
    <message>
        <source>Row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>, column %1</source>
        <translation>, Spalte %1</translation>
    </message>
</context>
<context>
    <name>KeyedArchive</name>
    <message>
        <source>The keyed archive&apos;s root is a plain %1, not a reference to an object.</source>
        <translation>Die Wurzel des Keyed-Archivs ist ein bloßer Wert (%1), kein Verweis auf ein Objekt.</translation>
    </message>
    <message>
        <source>The file is not a keyed archive.</source>
        <translation>Die Datei ist kein Keyed-Archiv.</translation>
    </message>
    <message>
        <source>The keyed archive has an unknown version.</source>
        <translation>Das Keyed-Archiv hat eine unbekannte Version.</translation>
    </message>
    <message>
        <source>The keyed archive has no valid object table.</source>
        <translation>Das Keyed-Archiv hat keine gültige Objekttabelle.</translation>
    </message>
    <message>
        <source>The keyed archive has no valid top entry.</source>
        <translation>Das Keyed-Archiv hat keinen gültigen obersten Eintrag.</translation>
    </message>
    <message>
        <source>The keyed archive has no root object.</source>
        <translation>Das Keyed-Archiv hat kein Wurzelobjekt.</translation>
    </message>
    <message>
        <source>The keyed archive expands to more than %1 MB when read; no file of this program comes near that.</source>
        <translation>Das Keyed-Archiv wird beim Lesen größer als %1 MB; keine Datei dieses Programms kommt dem nahe.</translation>
    </message>
    <message>
        <source>Entry %1 of list %2 in the keyed archive is a plain %3, not a reference to an object.</source>
        <translation>Eintrag %1 der Liste %2 im Keyed-Archiv ist ein bloßer Wert (%3), kein Verweis auf ein Objekt.</translation>
    </message>
    <message>
        <source>The keyed archive holds too many objects.</source>
        <translation>Das Keyed-Archiv enthält zu viele Objekte.</translation>
    </message>
    <message>
        <source>The keyed archive is nested too deeply.</source>
        <translation>Das Keyed-Archiv ist zu tief verschachtelt.</translation>
    </message>
    <message>
        <source>The keyed archive refers to object %1, which does not exist.</source>
        <translation>Das Keyed-Archiv verweist auf Objekt %1, das es nicht gibt.</translation>
    </message>
    <message>
        <source>The keyed archive contains a reference cycle.</source>
        <translation>Das Keyed-Archiv enthält einen Verweiszyklus.</translation>
    </message>
    <message>
        <source>Object %1 of the keyed archive is a bare reference.</source>
        <translation>Objekt %1 des Keyed-Archivs ist ein bloßer Verweis.</translation>
    </message>
    <message>
        <source>Object %1 of the keyed archive is a bare array.</source>
        <translation>Objekt %1 des Keyed-Archivs ist eine bloße Liste.</translation>
    </message>
    <message>
        <source>The keyed archive holds a %1 where a value belongs.</source>
        <translation>Das Keyed-Archiv enthält einen Wert vom Typ „%1“, wo ein Wert hingehört.</translation>
    </message>
    <message>
        <source>Object %1 of the keyed archive has no valid class.</source>
        <translation>Objekt %1 des Keyed-Archivs hat keine gültige Klasse.</translation>
    </message>
    <message>
        <source>Object %1 of the keyed archive has a class without a name.</source>
        <translation>Objekt %1 des Keyed-Archivs hat eine Klasse ohne Namen.</translation>
    </message>
    <message>
        <source>The class &quot;%1&quot; in the keyed archive has a damaged class chain.</source>
        <translation>Die Klasse „%1“ im Keyed-Archiv hat eine beschädigte Klassenkette.</translation>
    </message>
    <message>
        <source>Array object %1 of the keyed archive has no member list.</source>
        <translation>Das Listenobjekt %1 des Keyed-Archivs hat keine Elementliste.</translation>
    </message>
    <message>
        <source>null reference</source>
        <translation>Nullverweis</translation>
    </message>
    <message>
        <source>integer</source>
        <translation>ganze Zahl</translation>
    </message>
    <message>
        <source>real number</source>
        <translation>Gleitkommazahl</translation>
    </message>
    <message>
        <source>boolean</source>
        <translation>Wahrheitswert</translation>
    </message>
    <message>
        <source>string</source>
        <translation>Zeichenkette</translation>
    </message>
    <message>
        <source>data block</source>
        <translation>Datenblock</translation>
    </message>
    <message>
        <source>array</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>%1 object</source>
        <translation>Objekt der Klasse %1</translation>
    </message>
</context>
<context>
    <name>MemdeckCsv</name>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>the first row is not a header of memdeck&apos;s CSV (%1)</source>
        <translation>die erste Zeile ist keine Kopfzeile des CSV-Formats von memdeck (%1)</translation>
    </message>
    <message>
        <source>no memory named</source>
        <translation>kein Speicher angegeben</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no memory (band memories are &quot;160 m M1&quot; to &quot;6 m M4&quot;, channels &quot;00&quot; to &quot;99&quot;)</source>
        <translation>„%1“ benennt keinen Speicher (Bandspeicher heißen „160 m M1“ bis „6 m M4“, Kanäle „00“ bis „99“)</translation>
    </message>
    <message>
        <source>memory &quot;%1&quot; is in bank &quot;%2&quot;, not &quot;%3&quot;</source>
        <translation>Speicher „%1“ gehört zur Bank „%2“, nicht „%3“</translation>
    </message>
    <message>
        <source>channel %1 is above 99; files carry channels 00 to 99</source>
        <translation>Kanal %1 liegt über 99; Dateien enthalten die Kanäle 00 bis 99</translation>
    </message>
    <message>
        <source>memory &quot;%1&quot; is also on row %2</source>
        <translation>Speicher „%1“ steht auch in Zeile %2</translation>
    </message>
    <message>
        <source>the file holds no memories</source>
        <translation>die Datei enthält keine Speicher</translation>
    </message>
    <message>
        <source>cells of column &quot;%1&quot;</source>
        <translation>Zellen der Spalte „%1“</translation>
    </message>
</context>
<context>
    <name>MemoryCells</name>
    <message>
        <source>the same field as column %1 (%2)</source>
        <translation>dasselbe Feld wie Spalte %1 (%2)</translation>
    </message>
    <message>
        <source>split is &quot;on&quot; or &quot;off&quot;, not &quot;%1&quot;</source>
        <translation>Split ist „on“ oder „off“, nicht „%1“</translation>
    </message>
    <message>
        <source>a cell past the last column (&quot;%1&quot;)</source>
        <translation>eine Zelle hinter der letzten Spalte („%1“)</translation>
    </message>
    <message>
        <source>a name holds no control characters (tabs, line breaks)</source>
        <translation>ein Name enthält keine Steuerzeichen (Tabulatoren, Zeilenumbrüche)</translation>
    </message>
    <message>
        <source>a name has at most %1 characters; &quot;%2&quot; has %3</source>
        <translation>ein Name hat höchstens %1 Zeichen; „%2“ hat %3</translation>
    </message>
</context>
<context>
    <name>MemoryClipboard</name>
    <message>
        <source>The clipboard holds no memories and no text.</source>
        <translation>Die Zwischenablage enthält weder Speicher noch Text.</translation>
    </message>
    <message>
        <source>The clipboard holds %1; memdeck pastes at most %2, as much as a file may hold.</source>
        <translation>Die Zwischenablage enthält %1; memdeck fügt höchstens %2 ein, so viel, wie eine Datei enthalten darf.</translation>
    </message>
</context>
<context>
    <name>MemoryFile</name>
    <message>
        <source>a &quot;%1&quot; memory file</source>
        <translation>Speicherdatei „%1“</translation>
    </message>
    <message>
        <source>The file holds a %1, not the list of numbers of %2.</source>
        <translation>Die Datei enthält einen Wert vom Typ „%1“, nicht die Zahlenliste einer %2.</translation>
    </message>
    <message>
        <source>The file holds a list of %1 entries; %2 holds %3.</source>
        <translation>Die Datei enthält eine Liste mit %1 Einträgen; eine %2 enthält %3.</translation>
    </message>
    <message>
        <source>Entry %1 of the file is a %2, not a number.</source>
        <translation>Eintrag %1 der Datei ist ein Wert vom Typ „%2“, keine Zahl.</translation>
    </message>
    <message>
        <source>Entry %1 of the file (%2) is out of range.</source>
        <translation>Eintrag %1 der Datei (%2) liegt außerhalb des gültigen Bereichs.</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>MemoryFileImportExport</name>
    <message>
        <source>Memory group files</source>
        <translation>Gruppen-Speicherdateien</translation>
    </message>
    <message>
        <source>General-purpose memory files</source>
        <translation>Allzweck-Speicherdateien</translation>
    </message>
    <message>
        <source>Band memory files</source>
        <translation>Band-Speicherdateien</translation>
    </message>
    <message>
        <source>The memories could not be exported.</source>
        <translation>Die Speicher konnten nicht exportiert werden.</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Nach %1 exportiert</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Die Datei konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file is not a %1 memory file.</source>
        <translation>Die Datei ist keine Speicherdatei vom Typ %1.</translation>
    </message>
    <message>
        <source>%1

%2</source>
        <translation>%1

%2</translation>
    </message>
    <message>
        <source>The memory file was not imported.</source>
        <translation>Die Speicherdatei wurde nicht importiert.</translation>
    </message>
    <message>
        <source>%1

No memory has changed.</source>
        <translation>%1

Kein Speicher wurde geändert.</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>%1 importieren</translation>
    </message>
    <message>
        <source>Imported %1</source>
        <translation>%1 importiert</translation>
    </message>
</context>
<context>
    <name>MemoryImport</name>
    <message>
        <source>it holds band memories (%1); a memory group takes channels only</source>
        <translation>sie enthält Bandspeicher (%1); eine Speichergruppe nimmt nur Kanäle auf</translation>
    </message>
    <message>
        <source>it holds channels of more than one memory group (%1 and %2); a memory group takes the channels of one group</source>
        <translation>sie enthält Kanäle mehrerer Speichergruppen (%1 und %2); eine Speichergruppe nimmt nur die Kanäle einer Gruppe auf</translation>
    </message>
    <message>
        <source>%1 %2, rows %3</source>
        <translation>%1 %2, Zeilen %3</translation>
    </message>
    <message>
        <source>channel %1</source>
        <translation>Kanal %1</translation>
    </message>
</context>
<context>
    <name>MemoryName</name>
    <message>
        <source>%1 M%2</source>
        <translation>%1 M%2</translation>
    </message>
    <message>
        <source>channel %1</source>
        <translation>Kanal %1</translation>
    </message>
    <message>
        <source>%1 M%2–M%3</source>
        <translation>%1 M%2–M%3</translation>
    </message>
    <message>
        <source>channels %1–%2</source>
        <translation>Kanäle %1–%2</translation>
    </message>
</context>
<context>
    <name>MemoryTableModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Your name for this memory, up to %1 characters. It is kept on this computer and in memdeck&apos;s CSV files and backups; it is never sent to the radio, which has no place for it.</source>
        <translation>Ihr Name für diesen Speicher, bis zu %1 Zeichen. Er bleibt auf diesem Computer und in den CSV-Dateien und Sicherungen von memdeck; er wird nie an das Funkgerät gesendet, das keinen Platz dafür hat.</translation>
    </message>
    <message>
        <source>%1: the name was not taken: %2.</source>
        <translation>%1: Der Name wurde nicht übernommen: %2.</translation>
    </message>
    <message>
        <source>Take the radio&apos;s current VFOs into %1</source>
        <translation>Die aktuellen VFOs des Funkgeräts in %1 übernehmen</translation>
    </message>
    <message>
        <source>Store %1 into the radio</source>
        <translation>%1 im Funkgerät speichern</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Split on</source>
        <translation>Split ein</translation>
    </message>
    <message>
        <source>Split off</source>
        <translation>Split aus</translation>
    </message>
    <message>
        <source>VFO A kHz</source>
        <translation>VFO A kHz</translation>
    </message>
    <message>
        <source>Mode A</source>
        <translation>Betriebsart A</translation>
    </message>
    <message>
        <source>VFO B kHz</source>
        <translation>VFO B kHz</translation>
    </message>
    <message>
        <source>Mode B</source>
        <translation>Betriebsart B</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Split</translation>
    </message>
    <message>
        <source>From VFO</source>
        <translation>Vom VFO</translation>
    </message>
    <message>
        <source>To radio</source>
        <translation>Zum Funkgerät</translation>
    </message>
    <message>
        <source>%1 %2: &quot;%3&quot; is not a frequency. Type kHz as a number of 0 or more (0 clears it), e.g. 7040.000.</source>
        <translation>%1 %2: „%3“ ist keine Frequenz. Geben Sie kHz als Zahl ab 0 ein (0 leert das Feld), z. B. 7040,000.</translation>
    </message>
    <message>
        <source>VFO A</source>
        <translation>VFO A</translation>
    </message>
    <message>
        <source>VFO B</source>
        <translation>VFO B</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a mode.</source>
        <translation>%1: „%2“ ist keine Betriebsart.</translation>
    </message>
    <message>
        <source>Take VFOs</source>
        <translation>VFOs übernehmen</translation>
    </message>
</context>
<context>
    <name>MemoryTables</name>
    <message>
        <source>Edit %1</source>
        <translation>%1 bearbeiten</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translation>%1 umbenennen</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>%1 kHz</source>
        <translation>%1 kHz</translation>
    </message>
    <message>
        <source>B %1</source>
        <translation>B %1</translation>
    </message>
    <message>
        <source>split on</source>
        <translation>Split an</translation>
    </message>
    <message>
        <source>split off</source>
        <translation>Split aus</translation>
    </message>
    <message>
        <source>Not read from the %1 yet: what it holds here is not known.</source>
        <translation>Noch nicht aus dem %1 gelesen: Was es hier enthält, ist nicht bekannt.</translation>
    </message>
    <message>
        <source>Differs from the %1, which holds: %2 (as of %3).</source>
        <translation>Weicht vom %1 ab, das enthält: %2 (Stand %3).</translation>
    </message>
</context>
<context>
    <name>MessageQuote</name>
    <message>
        <source> (%L1 characters)</source>
        <translation> (%L1 Zeichen)</translation>
    </message>
</context>
<context>
    <name>ModeDelegate</name>
    <message>
        <source>Mode</source>
        <translation>Betriebsart</translation>
    </message>
</context>
<context>
    <name>ModeName</name>
    <message>
        <source>unknown mode &quot;%1&quot;; the modes are %2</source>
        <translation>unbekannte Betriebsart „%1“; die Betriebsarten sind %2</translation>
    </message>
    <message>
        <source>mode &quot;%1&quot; (reversed) cannot be kept: memdeck&apos;s memories hold %2; choose one of them</source>
        <translation>die Betriebsart „%1“ (umgekehrt) kann nicht übernommen werden: Die Speicher von memdeck enthalten %2; wählen Sie eine davon</translation>
    </message>
    <message>
        <source>mode index %1 is not in the mode table (0 to 8, or none)</source>
        <translation>der Betriebsartindex %1 steht nicht in der Tabelle der Betriebsarten (0 bis 8 oder keiner)</translation>
    </message>
</context>
<context>
    <name>NetworkPortFacility</name>
    <message>
        <source>no answer from the host</source>
        <translation>keine Antwort vom Host</translation>
    </message>
    <message>
        <source>not a valid host:port</source>
        <translation>kein gültiges Host:Port</translation>
    </message>
    <message>
        <source>still connecting</source>
        <translation>Verbindung wird noch hergestellt</translation>
    </message>
</context>
<context>
    <name>OpenFileQuestions</name>
    <message>
        <source>memdeck opens memory files of the types kx1, kx2 and kx3.</source>
        <translation>memdeck öffnet Speicherdateien der Typen kx1, kx2 und kx3.</translation>
    </message>
    <message>
        <source>The file name does not end in one of them.</source>
        <translation>Der Dateiname endet auf keinen davon.</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>%1 importieren</translation>
    </message>
    <message>
        <source>Import the memory group file %1 into which memory group?
The group&apos;s ten memories are replaced.</source>
        <translation>In welche Speichergruppe soll die Gruppen-Speicherdatei %1 importiert werden?
Die zehn Speicher der Gruppe werden ersetzt.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Import the band memories from %1?</source>
        <translation>Die Bandspeicher aus %1 importieren?</translation>
    </message>
    <message>
        <source>Import the general-purpose memories from %1?</source>
        <translation>Die Allzweckspeicher aus %1 importieren?</translation>
    </message>
    <message>
        <source>All band quick memories in this window are replaced by those of the file.</source>
        <translation>Alle Band-Schnellspeicher in diesem Fenster werden durch die der Datei ersetzt.</translation>
    </message>
    <message>
        <source>No memory would change.</source>
        <translation>Kein Speicher würde sich ändern.</translation>
    </message>
    <message numerus="yes">
        <source>%n memories would change.</source>
        <translation>
            <numerusform>%n Speicher würde sich ändern.</numerusform>
            <numerusform>%n Speicher würden sich ändern.</numerusform>
        </translation>
    </message>
    <message>
        <source>Group %1 (channels %2–%3)</source>
        <translation>Gruppe %1 (Kanäle %2–%3)</translation>
    </message>
    <message>
        <source>Channels 00–99 in this window are replaced by those of the file.</source>
        <translation>Die Kanäle 00–99 in diesem Fenster werden durch die der Datei ersetzt.</translation>
    </message>
    <message>
        <source>… and %L1 more</source>
        <translation>… und %L1 weitere</translation>
    </message>
    <message>
        <source>Import %L1 memory files?</source>
        <translation>%L1 Speicherdateien importieren?</translation>
    </message>
    <message>
        <source>Each file replaces the memories it holds, one after the other; a memory group file still asks for its group.

%1</source>
        <translation>Jede Datei ersetzt nacheinander die Speicher, die sie enthält; bei einer Gruppen-Speicherdatei wird weiterhin nach ihrer Gruppe gefragt.

%1</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>Alle importieren</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Alle überspringen</translation>
    </message>
    <message>
        <source>Choose for Each File…</source>
        <translation>Für jede Datei wählen…</translation>
    </message>
</context>
<context>
    <name>PlistValue</name>
    <message>
        <source>null</source>
        <translation>Nullwert</translation>
    </message>
    <message>
        <source>boolean</source>
        <translation>Wahrheitswert</translation>
    </message>
    <message>
        <source>integer</source>
        <translation>ganze Zahl</translation>
    </message>
    <message>
        <source>real</source>
        <translation>Gleitkommazahl</translation>
    </message>
    <message>
        <source>date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>string</source>
        <translation>Zeichenkette</translation>
    </message>
    <message>
        <source>reference</source>
        <translation>Verweis</translation>
    </message>
    <message>
        <source>array</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>dictionary</source>
        <translation>Wörterbuch</translation>
    </message>
</context>
<context>
    <name>QuitQuestion</name>
    <message>
        <source>The latest changes to the memories are not saved.</source>
        <translation>Die letzten Änderungen an den Speichern sind nicht gesichert.</translation>
    </message>
    <message>
        <source>They could not be saved in %1: %2

Save both banks to a memdeck CSV file to keep them, or quit and lose the changes.</source>
        <translation>Sie konnten nicht in %1 gesichert werden: %2

Speichern Sie beide Bänke in einer memdeck-CSV-Datei, um sie zu behalten, oder beenden Sie und verwerfen Sie die Änderungen.</translation>
    </message>
    <message>
        <source>Save Banks to File…</source>
        <translation>Bänke in Datei speichern…</translation>
    </message>
    <message>
        <source>Quit and Lose Changes</source>
        <translation>Beenden und Änderungen verwerfen</translation>
    </message>
</context>
<context>
    <name>RadioActions</name>
    <message>
        <source>Radio &amp;Traffic</source>
        <translation>Funk&amp;verkehr</translation>
    </message>
    <message>
        <source>&amp;Radio</source>
        <translation>&amp;Funkgerät</translation>
    </message>
    <message>
        <source>&amp;Read Everything from Radio</source>
        <translation>Alles aus dem Funkgerät &amp;lesen</translation>
    </message>
    <message>
        <source>&amp;Write Everything to Radio…</source>
        <translation>Alles in das Funkgerät &amp;schreiben…</translation>
    </message>
    <message>
        <source>&amp;Cancel Transfer</source>
        <translation>Übertragung &amp;abbrechen</translation>
    </message>
    <message>
        <source>Read %1 from the radio</source>
        <translation>%1 aus dem Funkgerät lesen</translation>
    </message>
    <message>
        <source>Write %1</source>
        <translation>%1 schreiben</translation>
    </message>
    <message>
        <source>Take the VFOs into %1</source>
        <translation>Die VFOs in %1 übernehmen</translation>
    </message>
    <message>
        <source>Read everything from the radio</source>
        <translation>Alles aus dem Funkgerät lesen</translation>
    </message>
    <message>
        <source>Write everything to the radio</source>
        <translation>Alles in das Funkgerät schreiben</translation>
    </message>
    <message>
        <source>The radio did not read back what was written here, even after a second write.</source>
        <translation>Das Funkgerät gab beim Zurücklesen nicht wieder, was hier geschrieben wurde, auch nicht nach einem zweiten Schreiben.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was sent to the radio. %1 (and %n more)</source>
        <translation>
            <numerusform>Nichts wurde an das Funkgerät gesendet. %1 (und %n weiterer)</numerusform>
            <numerusform>Nichts wurde an das Funkgerät gesendet. %1 (und %n weitere)</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was sent to the radio. %1</source>
        <translation>Nichts wurde an das Funkgerät gesendet. %1</translation>
    </message>
    <message>
        <source>Nothing was sent to the radio.</source>
        <translation>Nichts wurde an das Funkgerät gesendet.</translation>
    </message>
    <message>
        <source>These memories cannot be stored as they are:

%1

Correct them and write again.</source>
        <translation>Diese Speicher können nicht so gespeichert werden, wie sie sind:

%1

Korrigieren Sie sie und schreiben Sie erneut.</translation>
    </message>
    <message>
        <source>Write memories the radio may not store as shown?</source>
        <translation>Speicher schreiben, die das Funkgerät womöglich nicht so speichert, wie sie angezeigt werden?</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>The transfer stopped while storing or checking this memory: the radio may hold anything here. Write it again.</source>
        <translation>Die Übertragung brach ab, während dieser Speicher gespeichert oder geprüft wurde: Das Funkgerät kann hier alles Mögliche enthalten. Schreiben Sie ihn erneut.</translation>
    </message>
    <message>
        <source>Com&amp;pare with Radio…</source>
        <translation>Mit dem Funkgerät &amp;vergleichen…</translation>
    </message>
    <message>
        <source>Write C&amp;hanges to Radio</source>
        <translation>Ä&amp;nderungen in das Funkgerät schreiben</translation>
    </message>
    <message>
        <source>Compare which memories with the radio?</source>
        <translation>Welche Speicher mit dem Funkgerät vergleichen?</translation>
    </message>
    <message>
        <source>The radio is read; the tables stay as they are.</source>
        <translation>Das Funkgerät wird gelesen; die Tabellen bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>&amp;Shown: %1</source>
        <translation>&amp;Angezeigt: %1</translation>
    </message>
    <message>
        <source>&amp;Everything</source>
        <translation>A&amp;lles</translation>
    </message>
    <message>
        <source>every memory</source>
        <translation>alle Speicher</translation>
    </message>
    <message>
        <source>Compare %1 with the radio</source>
        <translation>%1 mit dem Funkgerät vergleichen</translation>
    </message>
    <message>
        <source>Take from the radio</source>
        <translation>Vom Funkgerät übernehmen</translation>
    </message>
    <message>
        <source>Write to the radio</source>
        <translation>In das Funkgerät schreiben</translation>
    </message>
    <message>
        <source>Compare with the radio first?</source>
        <translation>Zuerst mit dem Funkgerät vergleichen?</translation>
    </message>
    <message numerus="yes">
        <source>What the radio holds in %n memories is not known, or was learned before memdeck was started. Comparing reads the radio first, then writes only what differs; without it, every memory not known to be the same is written.</source>
        <translation>
            <numerusform>Was das Funkgerät in %n Speicher enthält, ist nicht bekannt oder wurde vor dem Start von memdeck ermittelt. Ein Vergleich liest zuerst das Funkgerät und schreibt dann nur, was abweicht; ohne ihn wird jeder Speicher geschrieben, der nicht als gleich bekannt ist.</numerusform>
            <numerusform>Was das Funkgerät in %n Speichern enthält, ist nicht bekannt oder wurde vor dem Start von memdeck ermittelt. Ein Vergleich liest zuerst das Funkgerät und schreibt dann nur, was abweicht; ohne ihn wird jeder Speicher geschrieben, der nicht als gleich bekannt ist.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Compare First</source>
        <translation>Zuerst &amp;vergleichen</translation>
    </message>
    <message>
        <source>Write &amp;Without Comparing</source>
        <translation>&amp;Ohne Vergleich schreiben</translation>
    </message>
    <message>
        <source>The radio holds every memory as the tables show it; nothing was sent.</source>
        <translation>Das Funkgerät enthält jeden Speicher so, wie ihn die Tabellen zeigen; nichts wurde gesendet.</translation>
    </message>
    <message numerus="yes">
        <source>Wrote and checked %1; %n unchanged, not sent</source>
        <translation>
            <numerusform>%1 geschrieben und geprüft; %n unverändert, nicht gesendet</numerusform>
            <numerusform>%1 geschrieben und geprüft; %n unverändert, nicht gesendet</numerusform>
        </translation>
    </message>
    <message>
        <source>Write changes to the radio</source>
        <translation>Änderungen in das Funkgerät schreiben</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was sent: the radio holds the other memories as the tables show them, and %n band memories without a frequency are not written.</source>
        <translation>
            <numerusform>Nichts wurde gesendet: Das Funkgerät enthält die übrigen Speicher so, wie die Tabellen sie zeigen, und %n Bandspeicher ohne Frequenz wird nicht geschrieben.</numerusform>
            <numerusform>Nichts wurde gesendet: Das Funkgerät enthält die übrigen Speicher so, wie die Tabellen sie zeigen, und %n Bandspeicher ohne Frequenz werden nicht geschrieben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n band memories without a frequency, not sent</source>
        <translation>
            <numerusform>; %n Bandspeicher ohne Frequenz, nicht gesendet</numerusform>
            <numerusform>; %n Bandspeicher ohne Frequenz, nicht gesendet</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RadioTrafficWindow</name>
    <message>
        <source>Radio Traffic</source>
        <translation>Funkverkehr</translation>
    </message>
    <message>
        <source>Commands sent and replies received</source>
        <translation>Gesendete Befehle und empfangene Antworten</translation>
    </message>
    <message>
        <source>TX: sent to the radio. RX: received from it. Times in ms since the transfer began.</source>
        <translation>TX: an das Funkgerät gesendet. RX: von ihm empfangen. Zeiten in ms seit Beginn der Übertragung.</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>Copies the selected lines, or all of them when none are selected.</source>
        <translation>Kopiert die ausgewählten Zeilen, oder alle, wenn keine ausgewählt ist.</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Save As…</source>
        <translation>&amp;Speichern unter…</translation>
    </message>
    <message>
        <source>Text file</source>
        <translation>Textdatei</translation>
    </message>
    <message>
        <source>The radio traffic could not be saved.</source>
        <translation>Der Funkverkehr konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>&quot;%1&quot; is %2, not a file; only ordinary files can be read.</source>
        <translation>„%1“ ist %2, keine Datei; nur gewöhnliche Dateien können gelesen werden.</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too large to be read (more than %2).</source>
        <translation>„%1“ ist zu groß zum Lesen (mehr als %2).</translation>
    </message>
    <message>
        <source>No file was given.</source>
        <translation>Es wurde keine Datei angegeben.</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Reading &quot;%1&quot; took too long; the disk it is on does not answer.</source>
        <translation>Das Lesen von „%1“ dauerte zu lange; der Datenträger, auf dem die Datei liegt, antwortet nicht.</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a named pipe (FIFO)</source>
        <translation>eine benannte Pipe (FIFO)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
</context>
<context>
    <name>RestoreBackupDialog</name>
    <message>
        <source>Restore from Backup</source>
        <translation>Aus Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Sicherungen</translation>
    </message>
    <message>
        <source>Taken</source>
        <translation>Angelegt</translation>
    </message>
    <message>
        <source>Band memories</source>
        <translation>Bandspeicher</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <source>There are no backups yet.</source>
        <translation>Es gibt noch keine Sicherungen.</translation>
    </message>
    <message>
        <source>&amp;Show Backups</source>
        <translation>Sicherungen &amp;zeigen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>memdeck keeps a backup of both memory banks before every write to the radio and after every read. Restoring one puts its band memories and general-purpose channels 00–99 into the tables; nothing is sent to the radio.</source>
        <translation>memdeck sichert beide Speicherbänke vor jedem Schreiben in das Funkgerät und nach jedem Lesen. Eine Sicherung wiederherzustellen bringt ihre Bandspeicher und die Allzweckkanäle 00–99 in die Tabellen; an das Funkgerät wird nichts gesendet.</translation>
    </message>
</context>
<context>
    <name>SilentRadioWatch</name>
    <message>
        <source>The radio on %1 does not answer at %2 baud. Most likely its RS232 speed (CONFIG:RS232) is another: set both to the same, or use Find Radio in Preferences. Is the radio on?</source>
        <translation>Das Funkgerät an %1 antwortet nicht bei %2 Baud. Höchstwahrscheinlich ist seine RS232-Geschwindigkeit (CONFIG:RS232) eine andere: Stellen Sie beide gleich ein, oder verwenden Sie „Funkgerät suchen“ in den Einstellungen. Ist das Funkgerät eingeschaltet?</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>The lock file %1 cannot be made.</source>
        <translation>Die Sperrdatei %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>memdeck is already running but does not answer (lock %1).</source>
        <translation>memdeck läuft bereits, antwortet aber nicht (Sperre %1).</translation>
    </message>
    <message>
        <source>The folder %1 is not used for the single-instance lock: %2</source>
        <translation>Der Ordner %1 wird nicht für die Einzelinstanz-Sperre verwendet: %2</translation>
    </message>
    <message>
        <source>it is a symbolic link.</source>
        <translation>Er ist eine symbolische Verknüpfung.</translation>
    </message>
    <message>
        <source>it is not a folder.</source>
        <translation>Er ist kein Ordner.</translation>
    </message>
    <message>
        <source>it belongs to another user (uid %1).</source>
        <translation>Er gehört einem anderen Benutzer (UID %1).</translation>
    </message>
    <message>
        <source>its mode is %1, not 0700.</source>
        <translation>Seine Zugriffsrechte sind %1, nicht 0700.</translation>
    </message>
    <message>
        <source>The runtime folder %1 is not used: %2</source>
        <translation>Der Laufzeitordner %1 wird nicht verwendet: %2</translation>
    </message>
    <message>
        <source>The folder %1 is not used either: %2</source>
        <translation>Auch der Ordner %1 wird nicht verwendet: %2</translation>
    </message>
    <message>
        <source>memdeck runs without the single-instance lock: a second start of memdeck cannot hand its files to this one.</source>
        <translation>memdeck läuft ohne Einzelinstanz-Sperre: Ein zweiter Start von memdeck kann seine Dateien nicht an dieses übergeben.</translation>
    </message>
    <message>
        <source>The socket %1 belongs to another user; memdeck handed nothing to it.</source>
        <translation>Der Socket %1 gehört einem anderen Benutzer; memdeck hat ihm nichts übergeben.</translation>
    </message>
</context>
<context>
    <name>StatusLight</name>
    <message>
        <source>Connected to %1</source>
        <translation>Verbunden mit %1</translation>
    </message>
    <message>
        <source>No serial port chosen. Choose one in Preferences.</source>
        <translation>Keine serielle Schnittstelle gewählt. Wählen Sie eine in den Einstellungen.</translation>
    </message>
    <message>
        <source>%1: not present</source>
        <translation>%1: nicht vorhanden</translation>
    </message>
    <message>
        <source>%1: busy (held by another program)</source>
        <translation>%1: belegt (von einem anderen Programm gehalten)</translation>
    </message>
    <message>
        <source>%1: permission denied. You must be a member of the group &quot;%2&quot; (&quot;dialout&quot; on Debian and Ubuntu), then log in again.</source>
        <translation>%1: Zugriff verweigert. Sie müssen Mitglied der Gruppe „%2“ sein („dialout“ unter Debian und Ubuntu) und sich dann neu anmelden.</translation>
    </message>
    <message>
        <source>%1: the device was removed</source>
        <translation>%1: das Gerät wurde entfernt</translation>
    </message>
    <message>
        <source>%1: could not be opened (%2)</source>
        <translation>%1: konnte nicht geöffnet werden (%2)</translation>
    </message>
    <message>
        <source>%1: could not be opened</source>
        <translation>%1: konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>%1: connecting…</source>
        <translation>%1: Verbindung wird hergestellt…</translation>
    </message>
    <message>
        <source>%1: connection refused. Nothing serves that port on the host; is ser2net running there? Trying again.</source>
        <translation>%1: Verbindung abgelehnt. Auf dem Host bedient nichts diesen Port; läuft dort ser2net? Neuer Versuch.</translation>
    </message>
    <message>
        <source>%1: unreachable. Trying again.</source>
        <translation>%1: nicht erreichbar. Neuer Versuch.</translation>
    </message>
    <message>
        <source>%1: unreachable (%2). Trying again.</source>
        <translation>%1: nicht erreichbar (%2). Neuer Versuch.</translation>
    </message>
    <message>
        <source>%1: the connection dropped. Reconnecting.</source>
        <translation>%1: Die Verbindung ist abgebrochen. Verbindung wird wiederhergestellt.</translation>
    </message>
    <message>
        <source>%1: not a valid address. Type host:port, such as shack-pi:3001 or [2001:db8::5]:3001.</source>
        <translation>%1: keine gültige Adresse. Geben Sie Host:Port ein, etwa shack-pi:3001 oder [2001:db8::5]:3001.</translation>
    </message>
    <message>
        <source>%1: closed, %2. Check the port in Preferences; OK there opens it again.</source>
        <translation>%1: geschlossen, %2. Prüfen Sie die Schnittstelle in den Einstellungen; OK dort öffnet sie wieder.</translation>
    </message>
</context>
<context>
    <name>StoredBankNotices</name>
    <message>
        <source>The memories are saved again in %1.</source>
        <translation>Die Speicher werden wieder in %1 gespeichert.</translation>
    </message>
    <message>
        <source>The memories could not be saved in %1: %2</source>
        <translation>Die Speicher konnten nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>The memories could not be saved.</source>
        <translation>Die Speicher konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>%1

%2

They stay in this window; the next change is saved as soon as the file can be written again.</source>
        <translation>%1

%2

Sie bleiben in diesem Fenster erhalten; die nächste Änderung wird gespeichert, sobald die Datei wieder geschrieben werden kann.</translation>
    </message>
</context>
<context>
    <name>StoredBanks</name>
    <message>
        <source>Record %1 of list %2</source>
        <translation>Datensatz %1 der Liste %2</translation>
    </message>
    <message>
        <source>%1 is a %2, not a memory record.</source>
        <translation>%1 ist ein Wert vom Typ „%2“, kein Speicherdatensatz.</translation>
    </message>
    <message>
        <source>%1 has a %2 as &quot;%3&quot;, not a usable number.</source>
        <translation>%1 hat als „%3“ einen Wert vom Typ „%2“, keine brauchbare Zahl.</translation>
    </message>
    <message>
        <source>The stored bank is a %1, not a list of memory lists.</source>
        <translation>Die gespeicherte Bank ist ein Wert vom Typ „%1“, keine Liste von Speicherlisten.</translation>
    </message>
    <message>
        <source>The stored bank has %1 lists; %2 were expected.</source>
        <translation>Die gespeicherte Bank hat %1 Listen; erwartet wurden %2.</translation>
    </message>
    <message>
        <source>List %1 of the stored bank is a %2, not a list.</source>
        <translation>Liste %1 der gespeicherten Bank ist ein Wert vom Typ „%2“, keine Liste.</translation>
    </message>
    <message>
        <source>List %1 of the stored bank has %2 records; %3 were expected.</source>
        <translation>Liste %1 der gespeicherten Bank hat %2 Datensätze; erwartet wurden %3.</translation>
    </message>
    <message>
        <source>The stored value is not data.</source>
        <translation>Der gespeicherte Wert sind keine Daten.</translation>
    </message>
    <message>
        <source>The stored value is of a kind that cannot be read.</source>
        <translation>Der gespeicherte Wert ist von einer Art, die nicht gelesen werden kann.</translation>
    </message>
</context>
<context>
    <name>TableText</name>
    <message>
        <source>the header names no frequency, mode or split column</source>
        <translation>die Kopfzeile nennt keine Spalte für Frequenz, Betriebsart oder Split</translation>
    </message>
    <message>
        <source>one column without a header row; text without one needs the columns %1, so give a single column its header</source>
        <translation>eine Spalte ohne Kopfzeile; Text ohne Kopfzeile braucht die Spalten %1, geben Sie einer einzelnen Spalte also ihre Überschrift</translation>
    </message>
    <message>
        <source>there are no rows in the text</source>
        <translation>der Text enthält keine Zeilen</translation>
    </message>
</context>
<context>
    <name>TrafficLog</name>
    <message>
        <source>the write failed; not all of it went out: %1</source>
        <translation>das Schreiben schlug fehl; nicht alles wurde gesendet: %1</translation>
    </message>
    <message>
        <source>not sent (%1): %2</source>
        <translation>nicht gesendet (%1): %2</translation>
    </message>
    <message>
        <source>dropped %1 received bytes that are not UTF-8: %2</source>
        <translation>%1 empfangene Bytes verworfen, die kein UTF-8 sind: %2</translation>
    </message>
    <message>
        <source>port %1 opened</source>
        <translation>Schnittstelle %1 geöffnet</translation>
    </message>
    <message>
        <source>port %1 went away</source>
        <translation>Schnittstelle %1 verschwunden</translation>
    </message>
    <message>
        <source>transfer began</source>
        <translation>Übertragung begonnen</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>port %1 closed: %2</source>
        <translation>Schnittstelle %1 geschlossen: %2</translation>
    </message>
</context>
<context>
    <name>TransceiverLink</name>
    <message>
        <source>not ASCII</source>
        <translation>kein ASCII</translation>
    </message>
    <message>
        <source>no port open</source>
        <translation>keine Schnittstelle offen</translation>
    </message>
    <message>
        <source>the device sent more than %1 MiB that nothing asked for; it may not be the radio</source>
        <translation>das Gerät hat mehr als %1 MiB gesendet, nach denen nichts gefragt hat; es ist womöglich nicht das Funkgerät</translation>
    </message>
</context>
<context>
    <name>TransferControls</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Transfer progress</source>
        <translation>Fortschritt der Übertragung</translation>
    </message>
    <message>
        <source>Cancel the transfer</source>
        <translation>Übertragung abbrechen</translation>
    </message>
    <message>
        <source>Stop the transfer after the memory under way (Esc)</source>
        <translation>Die Übertragung nach dem gerade übertragenen Speicher anhalten (Esc)</translation>
    </message>
    <message>
        <source>A transfer is running; wait until it has ended, or cancel it.</source>
        <translation>Eine Übertragung läuft; warten Sie, bis sie beendet ist, oder brechen Sie sie ab.</translation>
    </message>
    <message>
        <source>Cancelling after the memory under way…</source>
        <translation>Abbruch nach dem gerade übertragenen Speicher…</translation>
    </message>
    <message>
        <source>%1 (%2 of %3)</source>
        <translation>%1 (%2 von %3)</translation>
    </message>
    <message>
        <source> (No backup was kept: %1)</source>
        <translation> (Es wurde keine Sicherung angelegt: %1)</translation>
    </message>
    <message>
        <source>Nothing was written: what the radio held could not be kept as a backup (%1).</source>
        <translation>Nichts wurde geschrieben: Der Inhalt des Funkgeräts konnte nicht als Sicherung aufbewahrt werden (%1).</translation>
    </message>
</context>
<context>
    <name>TransferMessages</name>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>The radio answered busy (&quot;?&quot;) for %1</source>
        <translation>Das Funkgerät meldete bei %1 „belegt“ („?“)</translation>
    </message>
    <message>
        <source>No reply from the radio for %1</source>
        <translation>Keine Antwort vom Funkgerät bei %1</translation>
    </message>
    <message>
        <source>For %1 the radio answered %2 but not %3</source>
        <translation>Bei %1 antwortete das Funkgerät auf %2, aber nicht auf %3</translation>
    </message>
    <message>
        <source>The radio refused to change to %1</source>
        <translation>Das Funkgerät lehnte den Wechsel zu %1 ab</translation>
    </message>
    <message>
        <source>The radio refused to recall %1 (busy)</source>
        <translation>Das Funkgerät lehnte es ab, %1 aufzurufen (belegt)</translation>
    </message>
    <message>
        <source>The radio did not recall %1: it did not say which channel it is on</source>
        <translation>Das Funkgerät hat %1 nicht aufgerufen: Es nannte nicht den Kanal, auf dem es steht</translation>
    </message>
    <message>
        <source>The radio did not recall %1: it stayed on channel %2</source>
        <translation>Das Funkgerät hat %1 nicht aufgerufen: Es blieb auf Kanal %2</translation>
    </message>
    <message>
        <source>The radio did not recall %1: VFO A still held the frequency set before the recall</source>
        <translation>Das Funkgerät hat %1 nicht aufgerufen: VFO A hatte noch die vor dem Aufruf eingestellte Frequenz</translation>
    </message>
    <message>
        <source>The radio stayed on %1 when asked for %2; nothing was stored into %1</source>
        <translation>Das Funkgerät blieb auf %1, als %2 verlangt wurde; in %1 wurde nichts gespeichert</translation>
    </message>
    <message>
        <source>The radio stayed on %1 when asked for %2; nothing was read from %1</source>
        <translation>Das Funkgerät blieb auf %1, als %2 verlangt wurde; aus %1 wurde nichts gelesen</translation>
    </message>
    <message>
        <source>Radio disconnected during the transfer</source>
        <translation>Die Verbindung zum Funkgerät wurde während der Übertragung getrennt</translation>
    </message>
    <message>
        <source>Every memory was sent, but %1 read back differently even after a second write; it is marked in the table. Check the radio (a menu open, a memory locked) and write it again.</source>
        <translation>Alle Speicher wurden gesendet, aber %1 wurde auch nach einem zweiten Schreiben anders zurückgelesen; er ist in der Tabelle markiert. Prüfen Sie das Funkgerät (ein offenes Menü, ein gesperrter Speicher) und schreiben Sie ihn erneut.</translation>
    </message>
    <message>
        <source>Every memory was sent, but %1 read back differently even after a second write; they are marked in the table. Check the radio (a menu open, a memory locked) and write them again.</source>
        <translation>Alle Speicher wurden gesendet, aber %1 wurden auch nach einem zweiten Schreiben anders zurückgelesen; sie sind in der Tabelle markiert. Prüfen Sie das Funkgerät (ein offenes Menü, ein gesperrter Speicher) und schreiben Sie sie erneut.</translation>
    </message>
    <message>
        <source> before %1</source>
        <translation> vor %1</translation>
    </message>
    <message>
        <source> at %1</source>
        <translation> bei %1</translation>
    </message>
    <message>
        <source>Read: %1</source>
        <translation>Gelesen: %1</translation>
    </message>
    <message>
        <source>Read into the backup: %1</source>
        <translation>In die Sicherung gelesen: %1</translation>
    </message>
    <message>
        <source>Stored and checked: %1</source>
        <translation>Gespeichert und geprüft: %1</translation>
    </message>
    <message>
        <source>Stored, not checked: %1</source>
        <translation>Gespeichert, nicht geprüft: %1</translation>
    </message>
    <message>
        <source>Read back differently: %1</source>
        <translation>Anders zurückgelesen: %1</translation>
    </message>
    <message>
        <source>Nothing was stored</source>
        <translation>Nichts wurde gespeichert</translation>
    </message>
    <message>
        <source>Not touched: %1</source>
        <translation>Nicht berührt: %1</translation>
    </message>
    <message>
        <source>Not read into the backup: %1</source>
        <translation>Nicht in die Sicherung gelesen: %1</translation>
    </message>
    <message>
        <source>channels %1–%2</source>
        <translation>Kanäle %1–%2</translation>
    </message>
    <message>
        <source>%1–M%2</source>
        <translation>%1–M%2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Close any menu on the radio and stop transmitting, then try again.</source>
        <translation>Schließen Sie jedes Menü am Funkgerät und beenden Sie das Senden; versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Check that the radio is on and its cable is in, then try again.</source>
        <translation>Prüfen Sie, ob das Funkgerät eingeschaltet und sein Kabel eingesteckt ist, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The radio is there but does not answer every query memdeck needs: check that it is a K3 or KX3 with current firmware and out of its menus, then try again.</source>
        <translation>Das Funkgerät ist da, beantwortet aber nicht jede Abfrage, die memdeck braucht: Prüfen Sie, ob es ein K3 oder KX3 mit aktueller Firmware ist und kein Menü offen hat, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Nothing was read from that channel or compared with it. Close any menu on the radio, then try again.</source>
        <translation>Aus diesem Kanal wurde nichts gelesen und nichts mit ihm verglichen. Schließen Sie jedes Menü am Funkgerät und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Select %1 on the radio (or check that it takes band commands), then try again.</source>
        <translation>Wählen Sie am Funkgerät %1 (oder prüfen Sie, ob es Bandbefehle annimmt), und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Plug the radio in again, then start the transfer again.</source>
        <translation>Schließen Sie das Funkgerät wieder an und starten Sie die Übertragung dann erneut.</translation>
    </message>
    <message>
        <source>%1 may now be empty in the radio: write it again once the radio is back.</source>
        <translation>%1 ist im Funkgerät jetzt womöglich leer: Schreiben Sie ihn erneut, sobald das Funkgerät wieder da ist.</translation>
    </message>
    <message>
        <source>Writing %1 again</source>
        <translation>%1 wird erneut geschrieben</translation>
    </message>
    <message>
        <source>No radio connected: the port %1 is not present. Plug in the radio&apos;s cable, or choose its port in Preferences</source>
        <translation>Kein Funkgerät verbunden: Die Schnittstelle %1 ist nicht vorhanden. Schließen Sie das Kabel des Funkgeräts an oder wählen Sie seine Schnittstelle in den Einstellungen</translation>
    </message>
    <message>
        <source>No radio connected: the port %1 is busy, another program holds it. Close that program; memdeck opens the port once it is free</source>
        <translation>Kein Funkgerät verbunden: Die Schnittstelle %1 ist belegt, ein anderes Programm hält sie. Schließen Sie dieses Programm; memdeck öffnet die Schnittstelle, sobald sie frei ist</translation>
    </message>
    <message>
        <source>No radio connected: you may not open %1. Add yourself to the group &quot;%2&quot; and log in again</source>
        <translation>Kein Funkgerät verbunden: Sie dürfen %1 nicht öffnen. Treten Sie der Gruppe „%2“ bei und melden Sie sich neu an</translation>
    </message>
    <message>
        <source>No radio connected: %1 could not be opened (%2). Check the cable and the port in Preferences</source>
        <translation>Kein Funkgerät verbunden: %1 konnte nicht geöffnet werden (%2). Prüfen Sie das Kabel und die Schnittstelle in den Einstellungen</translation>
    </message>
    <message>
        <source>No radio connected: the port %1 was removed. Plug the radio in again</source>
        <translation>Kein Funkgerät verbunden: Die Schnittstelle %1 wurde entfernt. Schließen Sie das Funkgerät wieder an</translation>
    </message>
    <message>
        <source>No radio connected: memdeck closed the port %1, %2. Check the port in Preferences</source>
        <translation>Kein Funkgerät verbunden: memdeck hat die Schnittstelle %1 geschlossen, %2. Prüfen Sie die Schnittstelle in den Einstellungen</translation>
    </message>
    <message>
        <source>No radio connected: choose the serial port in Preferences</source>
        <translation>Kein Funkgerät verbunden: Wählen Sie die serielle Schnittstelle in den Einstellungen</translation>
    </message>
    <message>
        <source>channels %1</source>
        <translation>Kanäle %1</translation>
    </message>
    <message>
        <source>%1 M1–M4</source>
        <translation>%1 M1–M4</translation>
    </message>
    <message>
        <source>Wrote %1 and checked it</source>
        <translation>%1 geschrieben und geprüft</translation>
    </message>
    <message>
        <source>%1 sent, not checked</source>
        <translation>%1 gesendet, nicht geprüft</translation>
    </message>
    <message>
        <source>No such memory</source>
        <translation>Diesen Speicher gibt es nicht</translation>
    </message>
    <message>
        <source>band %1</source>
        <translation>Band %1</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>%1 wird gelesen</translation>
    </message>
    <message>
        <source>Read %1</source>
        <translation>%1 gelesen</translation>
    </message>
    <message>
        <source>Writing %1</source>
        <translation>%1 wird geschrieben</translation>
    </message>
    <message>
        <source>; %1 without a frequency took what the VFOs held, not checked</source>
        <translation>; %1 ohne Frequenz übernahm, was die VFOs enthielten, nicht geprüft</translation>
    </message>
    <message>
        <source>Reading the VFOs into %1</source>
        <translation>Die VFOs werden in %1 gelesen</translation>
    </message>
    <message>
        <source>Read the VFOs into %1</source>
        <translation>Die VFOs in %1 gelesen</translation>
    </message>
    <message>
        <source>M%1 of %2 has no frequency or mode to store</source>
        <translation>M%1 von %2 hat keine Frequenz oder Betriebsart zum Speichern</translation>
    </message>
    <message>
        <source>; without a frequency it took what the VFOs held</source>
        <translation>; ohne Frequenz übernahm er, was die VFOs enthielten</translation>
    </message>
    <message>
        <source>; emptied %1 without frequency or mode</source>
        <translation>; %1 ohne Frequenz oder Betriebsart geleert</translation>
    </message>
    <message>
        <source>Emptied %1: it had no frequency or mode</source>
        <translation>%1 geleert: Er hatte keine Frequenz oder Betriebsart</translation>
    </message>
    <message>
        <source>Read every memory: %1 M1–%2 M4 and %3</source>
        <translation>Alle Speicher gelesen: %1 M1–%2 M4 und %3</translation>
    </message>
    <message>
        <source>%1 for the backup</source>
        <translation>%1 für die Sicherung</translation>
    </message>
    <message>
        <source>every memory (%1)</source>
        <translation>alle Speicher (%1)</translation>
    </message>
    <message>
        <source>; emptied %1 channels without frequency or mode</source>
        <translation>; %1 Kanäle ohne Frequenz oder Betriebsart geleert</translation>
    </message>
    <message>
        <source>; %1 band memories without a frequency took what the VFOs held, not checked</source>
        <translation>; %1 Bandspeicher ohne Frequenz übernahmen, was die VFOs enthielten, nicht geprüft</translation>
    </message>
    <message>
        <source>Compared %1 with the radio</source>
        <translation>%1 mit dem Funkgerät verglichen</translation>
    </message>
    <message>
        <source>Compared every memory with the radio</source>
        <translation>Alle Speicher mit dem Funkgerät verglichen</translation>
    </message>
    <message>
        <source>No memory to write</source>
        <translation>Kein Speicher zu schreiben</translation>
    </message>
    <message>
        <source>The radio stayed busy reading %1: it answered &quot;?&quot; each time it was asked</source>
        <translation>Das Funkgerät blieb beim Lesen von %1 beschäftigt: Es antwortete jedes Mal mit „?“</translation>
    </message>
    <message>
        <source>The radio stayed busy checking %1: it answered &quot;?&quot; each time it was asked</source>
        <translation>Das Funkgerät blieb beim Prüfen von %1 beschäftigt: Es antwortete jedes Mal mit „?“</translation>
    </message>
</context>
<context>
    <name>UserManual</name>
    <message>
        <source>The memdeck manual is not installed.</source>
        <translation>Das Handbuch von memdeck ist nicht installiert.</translation>
    </message>
    <message>
        <source>From a terminal, &quot;man memdeck&quot; shows it when the package is installed; the README in the sources says the same.</source>
        <translation>In einem Terminal zeigt „man memdeck“ es an, wenn das Paket installiert ist; das README in den Quellen sagt dasselbe.</translation>
    </message>
    <message>
        <source>The manual could not be opened.</source>
        <translation>Das Handbuch konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>No program to show %1 was found. Open it in a web browser, or type &quot;man memdeck&quot; in a terminal.</source>
        <translation>Es wurde kein Programm gefunden, das %1 anzeigen kann. Öffnen Sie es in einem Webbrowser oder geben Sie in einem Terminal „man memdeck“ ein.</translation>
    </message>
</context>
<context>
    <name>WinMain</name>
    <message>
        <source>memdeck</source>
        <translation>memdeck</translation>
    </message>
    <message>
        <source>Band memories</source>
        <translation>Bandspeicher</translation>
    </message>
    <message>
        <source>160 m</source>
        <translation>160 m</translation>
    </message>
    <message>
        <source>Band memories 160 m</source>
        <translation>Bandspeicher 160 m</translation>
    </message>
    <message>
        <source>80 m</source>
        <translation>80 m</translation>
    </message>
    <message>
        <source>Band memories 80 m</source>
        <translation>Bandspeicher 80 m</translation>
    </message>
    <message>
        <source>60 m</source>
        <translation>60 m</translation>
    </message>
    <message>
        <source>Band memories 60 m</source>
        <translation>Bandspeicher 60 m</translation>
    </message>
    <message>
        <source>40 m</source>
        <translation>40 m</translation>
    </message>
    <message>
        <source>Band memories 40 m</source>
        <translation>Bandspeicher 40 m</translation>
    </message>
    <message>
        <source>30 m</source>
        <translation>30 m</translation>
    </message>
    <message>
        <source>Band memories 30 m</source>
        <translation>Bandspeicher 30 m</translation>
    </message>
    <message>
        <source>20 m</source>
        <translation>20 m</translation>
    </message>
    <message>
        <source>Band memories 20 m</source>
        <translation>Bandspeicher 20 m</translation>
    </message>
    <message>
        <source>17 m</source>
        <translation>17 m</translation>
    </message>
    <message>
        <source>Band memories 17 m</source>
        <translation>Bandspeicher 17 m</translation>
    </message>
    <message>
        <source>15 m</source>
        <translation>15 m</translation>
    </message>
    <message>
        <source>Band memories 15 m</source>
        <translation>Bandspeicher 15 m</translation>
    </message>
    <message>
        <source>12 m</source>
        <translation>12 m</translation>
    </message>
    <message>
        <source>Band memories 12 m</source>
        <translation>Bandspeicher 12 m</translation>
    </message>
    <message>
        <source>10 m</source>
        <translation>10 m</translation>
    </message>
    <message>
        <source>Band memories 10 m</source>
        <translation>Bandspeicher 10 m</translation>
    </message>
    <message>
        <source>6 m</source>
        <translation>6 m</translation>
    </message>
    <message>
        <source>Band memories 6 m</source>
        <translation>Bandspeicher 6 m</translation>
    </message>
    <message>
        <source>Radio connection</source>
        <translation>Verbindung zum Funkgerät</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Funkgerät</translation>
    </message>
    <message>
        <source>Read a band memory file (.kx3) into all band memories</source>
        <translation>Eine Band-Speicherdatei (.kx3) in alle Bandspeicher lesen</translation>
    </message>
    <message>
        <source>Import All Bands…</source>
        <translation>Alle Bänder importieren…</translation>
    </message>
    <message>
        <source>Save all band memories as a band memory file (.kx3)</source>
        <translation>Alle Bandspeicher als Band-Speicherdatei (.kx3) speichern</translation>
    </message>
    <message>
        <source>Export All Bands…</source>
        <translation>Alle Bänder exportieren…</translation>
    </message>
    <message>
        <source>General-purpose memories</source>
        <translation>Allzweckspeicher</translation>
    </message>
    <message>
        <source>00–09</source>
        <translation>00–09</translation>
    </message>
    <message>
        <source>Channels 00–09</source>
        <translation>Kanäle 00–09</translation>
    </message>
    <message>
        <source>10–19</source>
        <translation>10–19</translation>
    </message>
    <message>
        <source>Channels 10–19</source>
        <translation>Kanäle 10–19</translation>
    </message>
    <message>
        <source>20–29</source>
        <translation>20–29</translation>
    </message>
    <message>
        <source>Channels 20–29</source>
        <translation>Kanäle 20–29</translation>
    </message>
    <message>
        <source>30–39</source>
        <translation>30–39</translation>
    </message>
    <message>
        <source>Channels 30–39</source>
        <translation>Kanäle 30–39</translation>
    </message>
    <message>
        <source>40–49</source>
        <translation>40–49</translation>
    </message>
    <message>
        <source>Channels 40–49</source>
        <translation>Kanäle 40–49</translation>
    </message>
    <message>
        <source>50–59</source>
        <translation>50–59</translation>
    </message>
    <message>
        <source>Channels 50–59</source>
        <translation>Kanäle 50–59</translation>
    </message>
    <message>
        <source>60–69</source>
        <translation>60–69</translation>
    </message>
    <message>
        <source>Channels 60–69</source>
        <translation>Kanäle 60–69</translation>
    </message>
    <message>
        <source>70–79</source>
        <translation>70–79</translation>
    </message>
    <message>
        <source>Channels 70–79</source>
        <translation>Kanäle 70–79</translation>
    </message>
    <message>
        <source>80–89</source>
        <translation>80–89</translation>
    </message>
    <message>
        <source>Channels 80–89</source>
        <translation>Kanäle 80–89</translation>
    </message>
    <message>
        <source>90–99</source>
        <translation>90–99</translation>
    </message>
    <message>
        <source>Channels 90–99</source>
        <translation>Kanäle 90–99</translation>
    </message>
    <message>
        <source>Read a general-purpose memory file (.kx2) into channels 00–99</source>
        <translation>Eine Allzweck-Speicherdatei (.kx2) in die Kanäle 00–99 lesen</translation>
    </message>
    <message>
        <source>Import All Channels…</source>
        <translation>Alle Kanäle importieren…</translation>
    </message>
    <message>
        <source>Save channels 00–99 as a general-purpose memory file (.kx2)</source>
        <translation>Die Kanäle 00–99 als Allzweck-Speicherdatei (.kx2) speichern</translation>
    </message>
    <message>
        <source>Export All Channels…</source>
        <translation>Alle Kanäle exportieren…</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Import CSV</source>
        <translation>CSV &amp;importieren</translation>
    </message>
    <message>
        <source>&amp;Export CSV</source>
        <translation>CSV &amp;exportieren</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Take band memories and channels from a memdeck CSV file; memories without a row stay as they are</source>
        <translation>Bandspeicher und Kanäle aus einer memdeck-CSV-Datei übernehmen; Speicher ohne Zeile bleiben, wie sie sind</translation>
    </message>
    <message>
        <source>Take the channels of one memory group from a memdeck CSV file into the group whose tab is shown</source>
        <translation>Die Kanäle einer Speichergruppe aus einer memdeck-CSV-Datei in die Gruppe übernehmen, deren Reiter gezeigt wird</translation>
    </message>
    <message>
        <source>Take the channels of one memory group from a CHIRP CSV file into the group whose tab is shown</source>
        <translation>Die Kanäle einer Speichergruppe aus einer CHIRP-CSV-Datei in die Gruppe übernehmen, deren Reiter gezeigt wird</translation>
    </message>
    <message>
        <source>Save the channels of the group whose tab is shown as a memdeck CSV file</source>
        <translation>Die Kanäle der Gruppe, deren Reiter gezeigt wird, als memdeck-CSV-Datei speichern</translation>
    </message>
    <message>
        <source>Save the channels of the group whose tab is shown as a CHIRP CSV file</source>
        <translation>Die Kanäle der Gruppe, deren Reiter gezeigt wird, als CHIRP-CSV-Datei speichern</translation>
    </message>
    <message>
        <source>&amp;Preferences…</source>
        <translation>&amp;Einstellungen…</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Takes back the last change to the memories in this window. Nothing is sent to the radio.</source>
        <translation>Nimmt die letzte Änderung an den Speichern in diesem Fenster zurück. An das Funkgerät wird nichts gesendet.</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Makes the change taken back again. Nothing is sent to the radio.</source>
        <translation>Führt die zurückgenommene Änderung erneut aus. An das Funkgerät wird nichts gesendet.</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>Copies the selected rows and clears them.</source>
        <translation>Kopiert die ausgewählten Zeilen und leert sie.</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copies the selected rows, also as text a spreadsheet takes as columns.</source>
        <translation>Kopiert die ausgewählten Zeilen, auch als Text, den eine Tabellenkalkulation als Spalten übernimmt.</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Fills rows from the first selected row on with the memories or spreadsheet rows copied.</source>
        <translation>Füllt die Zeilen ab der ersten ausgewählten Zeile mit den kopierten Speichern oder Tabellenzeilen.</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>Empties the selected rows: no frequencies, no modes, split off.</source>
        <translation>Leert die ausgewählten Zeilen: keine Frequenzen, keine Betriebsarten, Split aus.</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>Selects every row of the table.</source>
        <translation>Wählt jede Zeile der Tabelle aus.</translation>
    </message>
    <message>
        <source>&amp;Main Window</source>
        <translation>&amp;Hauptfenster</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>K3 &amp;Settings…</source>
        <translation>K3-&amp;Einstellungen…</translation>
    </message>
    <message>
        <source>&amp;About memdeck</source>
        <translation>&amp;Über memdeck</translation>
    </message>
    <message>
        <source>memdeck &amp;Manual</source>
        <translation>memdeck-&amp;Handbuch</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Band memories and general-purpose memories</source>
        <translation>Bandspeicher und Allzweckspeicher</translation>
    </message>
    <message>
        <source>&amp;Both Banks…</source>
        <translation>&amp;Beide Bänke…</translation>
    </message>
    <message>
        <source>Into the &amp;Group Shown…</source>
        <translation>In die gezeigte &amp;Gruppe…</translation>
    </message>
    <message>
        <source>&amp;CHIRP CSV, All Channels…</source>
        <translation>&amp;CHIRP-CSV, alle Kanäle…</translation>
    </message>
    <message>
        <source>Take channels 00–99 from a CHIRP CSV file; channels without a row stay as they are</source>
        <translation>Die Kanäle 00–99 aus einer CHIRP-CSV-Datei übernehmen; Kanäle ohne Zeile bleiben, wie sie sind</translation>
    </message>
    <message>
        <source>CHIRP CSV &amp;into the Group Shown…</source>
        <translation>CHIRP-CSV &amp;in die gezeigte Gruppe…</translation>
    </message>
    <message>
        <source>Save all band memories and channels 00–99 as a memdeck CSV file</source>
        <translation>Alle Bandspeicher und die Kanäle 00–99 als memdeck-CSV-Datei speichern</translation>
    </message>
    <message>
        <source>The &amp;Group Shown…</source>
        <translation>Die gezeigte &amp;Gruppe…</translation>
    </message>
    <message>
        <source>Save channels 00–99 as a CHIRP CSV file</source>
        <translation>Die Kanäle 00–99 als CHIRP-CSV-Datei speichern</translation>
    </message>
    <message>
        <source>CHIRP CSV, &amp;the Group Shown…</source>
        <translation>CHIRP-CSV, &amp;die gezeigte Gruppe…</translation>
    </message>
    <message>
        <source>CSV file</source>
        <translation>CSV-Datei</translation>
    </message>
    <message>
        <source>The memories could not be saved to the file.</source>
        <translation>Die Speicher konnten nicht in der Datei gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>WinPefs</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Serial &amp;port:</source>
        <translation>Serielle &amp;Schnittstelle:</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>Serielle Schnittstelle</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>&amp;Baud rate:</source>
        <translation>&amp;Baudrate:</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>Übertragungen</translation>
    </message>
    <message>
        <source>P&amp;acing:</source>
        <translation>&amp;Takt:</translation>
    </message>
    <message>
        <source>Pacing</source>
        <translation>Takt</translation>
    </message>
    <message>
        <source>Fixed waits give the radio its full time after every command. Quick goes on as soon as the radio has answered.</source>
        <translation>Feste Wartezeiten lassen dem Funkgerät nach jedem Befehl seine volle Zeit. Schnell macht weiter, sobald das Funkgerät geantwortet hat.</translation>
    </message>
    <message>
        <source>Fixed waits</source>
        <translation>Feste Wartezeiten</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>&amp;Check each memory after writing it</source>
        <translation>Jeden Speicher nach dem Schreiben &amp;prüfen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>The baud rate must match the radio&apos;s own (its menu CONFIG:RS232). With none chosen the radio is driven at 38400 baud.</source>
        <translation>Die Baudrate muss der des Funkgeräts entsprechen (sein Menü CONFIG:RS232). Ohne gewählte Baudrate wird das Funkgerät mit 38400 Baud betrieben.</translation>
    </message>
    <message>
        <source>&amp;Find Radio</source>
        <translation>&amp;Funkgerät suchen</translation>
    </message>
    <message>
        <source>Tries every serial port, and the one typed above, at 4800, 9600, 19200 and 38400 baud, and chooses the first where the radio answers.</source>
        <translation>Probiert jede serielle Schnittstelle und die oben eingegebene mit 4800, 9600, 19200 und 38400 Baud aus und wählt die erste, an der das Funkgerät antwortet.</translation>
    </message>
    <message>
        <source>Find Radio</source>
        <translation>Funkgerät suchen</translation>
    </message>
    <message>
        <source>Find Radio result</source>
        <translation>Ergebnis der Funkgerätesuche</translation>
    </message>
    <message>
        <source>Asking %1 at %2 baud… (%3 of %4)</source>
        <translation>Frage %1 mit %2 Baud an… (%3 von %4)</translation>
    </message>
    <message>
        <source>Waits until the transfer has ended: looking takes the port.</source>
        <translation>Wartet, bis die Übertragung beendet ist: Die Suche belegt die Schnittstelle.</translation>
    </message>
    <message>
        <source>Stopped looking.</source>
        <translation>Suche angehalten.</translation>
    </message>
    <message>
        <source>No serial port is present. Plug in the radio&apos;s cable, or type the port&apos;s device path above.</source>
        <translation>Keine serielle Schnittstelle vorhanden. Schließen Sie das Kabel des Funkgeräts an oder geben Sie oben den Gerätepfad der Schnittstelle ein.</translation>
    </message>
    <message>
        <source>&amp;Stop Looking</source>
        <translation>Suche &amp;anhalten</translation>
    </message>
    <message>
        <source>Stop looking for the radio</source>
        <translation>Die Suche nach dem Funkgerät anhalten</translation>
    </message>
    <message>
        <source>A %1 answered on %2 at %3 baud. OK keeps these settings.</source>
        <translation>Ein %1 hat an %2 mit %3 Baud geantwortet. OK übernimmt diese Einstellungen.</translation>
    </message>
    <message>
        <source>No radio answered at 4800, 9600, 19200 or 38400 baud. Check that the radio is on and its cable plugged in.</source>
        <translation>Bei 4800, 9600, 19200 und 38400 Baud hat kein Funkgerät geantwortet. Prüfen Sie, ob das Funkgerät eingeschaltet und sein Kabel eingesteckt ist.</translation>
    </message>
    <message>
        <source>Not opened: %1.</source>
        <translation>Nicht geöffnet: %1.</translation>
    </message>
    <message>
        <source>Choose a port, or type a device path such as /dev/pts/5, or host:port for a port served over the network (ser2net in raw mode), such as shack-pi:3001 or [2001:db8::5]:3001. A port&apos;s stable name (/dev/serial/by-id/...) keeps finding the adapter when it is plugged in elsewhere.</source>
        <translation>Wählen Sie eine Schnittstelle, oder geben Sie einen Gerätepfad wie /dev/pts/5 ein, oder Host:Port für eine über das Netzwerk bereitgestellte Schnittstelle (ser2net im Raw-Modus), etwa shack-pi:3001 oder [2001:db8::5]:3001. Mit dem stabilen Namen einer Schnittstelle (/dev/serial/by-id/...) wird der Adapter auch gefunden, wenn er woanders eingesteckt wird.</translation>
    </message>
    <message>
        <source>Reads every memory back after storing it and reports any that the radio does not hold as written. Also makes sure the radio recalled each memory and is on the right band before anything is read from it or stored into it.</source>
        <translation>Liest jeden Speicher nach dem Speichern zurück und meldet jeden, den das Funkgerät nicht so enthält, wie er geschrieben wurde. Stellt außerdem sicher, dass das Funkgerät jeden Speicher aufgerufen hat und auf dem richtigen Band steht, bevor daraus gelesen oder darin gespeichert wird.</translation>
    </message>
    <message>
        <source>Not a valid address. Type host:port, such as shack-pi:3001, 192.168.1.20:3001 or [2001:db8::5]:3001.</source>
        <translation>Keine gültige Adresse. Geben Sie Host:Port ein, etwa shack-pi:3001, 192.168.1.20:3001 oder [2001:db8::5]:3001.</translation>
    </message>
    <message>
        <source>A raw TCP stream to %1, port %2, as ser2net serves it; the baud rate is set where the port is served.</source>
        <translation>Ein roher TCP-Datenstrom zu %1, Port %2, wie ser2net ihn bereitstellt; die Baudrate wird dort eingestellt, wo die Schnittstelle bereitgestellt wird.</translation>
    </message>
</context>
<context>
    <name>WriteEverythingDialog</name>
    <message>
        <source>Write Everything to Radio</source>
        <translation>Alles in das Funkgerät schreiben</translation>
    </message>
    <message>
        <source>Read the radio first and keep what it held as a backup</source>
        <translation>Zuerst das Funkgerät lesen und seinen Inhalt als Sicherung aufbewahren</translation>
    </message>
    <message>
        <source>&amp;Read the radio first and keep what it held as a backup</source>
        <translation>Zuerst das Funkgerät &amp;lesen und seinen Inhalt als Sicherung aufbewahren</translation>
    </message>
    <message>
        <source>Write or cancel</source>
        <translation>Schreiben oder abbrechen</translation>
    </message>
    <message>
        <source>&amp;Write Everything</source>
        <translation>Alles &amp;schreiben</translation>
    </message>
    <message>
        <source>Write everything to the radio</source>
        <translation>Alles in das Funkgerät schreiben</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Write all %1 memories to the radio? Every band quick memory and general-purpose channels 00–99 in the radio are overwritten with what the tables hold; the radio cannot undo it.</source>
        <translation>Alle %1 Speicher in das Funkgerät schreiben? Jeder Band-Schnellspeicher und die Allzweckkanäle 00–99 im Funkgerät werden mit dem Inhalt der Tabellen überschrieben; das Funkgerät kann das nicht rückgängig machen.</translation>
    </message>
</context>
</TS>
