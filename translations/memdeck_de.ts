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
    <message>
        <source>Another start of memdeck will open a second window.</source>
        <translation>Ein weiterer Start von memdeck öffnet ein zweites Fenster.</translation>
    </message>
    <message>
        <source>A later start of memdeck handed over %L1 files; %L2 of them were left out, too many for one hand-off or with names longer than any file can have.</source>
        <translation>Ein späterer Start von memdeck hat %L1 Dateien übergeben; %L2 davon wurden ausgelassen, weil es zu viele für eine Übergabe waren oder ihre Namen länger sind, als ein Dateiname sein kann.</translation>
    </message>
    <message>
        <source>Not every file given could be opened.</source>
        <translation>Nicht jede übergebene Datei konnte geöffnet werden.</translation>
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
    <message numerus="yes">
        <source>%n memories hold a frequency perhaps 1000 times too large: %1</source>
        <translation>
            <numerusform>%n Speicher enthält eine Frequenz, die vielleicht 1000-mal zu groß ist: %1</numerusform>
            <numerusform>%n Speicher enthalten eine Frequenz, die vielleicht 1000-mal zu groß ist: %1</numerusform>
        </translation>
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
    <name>BankEditGate</name>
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
    <message>
        <source>The settings file cannot be used; memdeck starts with empty memories.</source>
        <translation>Die Einstellungsdatei kann nicht verwendet werden; memdeck startet mit leeren Speichern.</translation>
    </message>
    <message>
        <source>A line of %1 bytes (%2) was too large to be read; it was moved out of the settings file into %3.</source>
        <translation>Eine Zeile von %1 Byte (%2) war zu groß, um gelesen zu werden; sie wurde aus der Einstellungsdatei nach %3 verschoben.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; (%2) was larger than memdeck reads (%3); it was moved out of the settings file into %4, and memdeck goes on without it.</source>
        <translation>Der Wert von „%1“ (%2) war größer, als memdeck liest (%3); er wurde aus der Einstellungsdatei nach %4 verschoben, und memdeck arbeitet ohne ihn weiter.</translation>
    </message>
    <message>
        <source>The settings file held values too large to be read; they were moved out of it.</source>
        <translation>Die Einstellungsdatei enthielt Werte, die zu groß zum Lesen waren; sie wurden aus ihr herausverschoben.</translation>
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
    <message>
        <source>%1 taken as FM</source>
        <translation>%1 als FM übernommen</translation>
    </message>
    <message>
        <source>NAM taken as AM</source>
        <translation>NAM als AM übernommen</translation>
    </message>
    <message>
        <source>NCW taken as CW</source>
        <translation>NCW als CW übernommen</translation>
    </message>
    <message>
        <source>memdeck comments not used, as the row&apos;s frequency or mode changed since</source>
        <translation>memdeck-Kommentare nicht verwendet, da sich Frequenz oder Betriebsart der Zeile seither geändert haben</translation>
    </message>
</context>
<context>
    <name>CliFiles</name>
    <message>
        <source>%1: not a memdeck CSV, CHIRP CSV or memory file (kx1, kx2, kx3).</source>
        <translation>%1: weder memdeck-CSV noch CHIRP-CSV noch Speicherdatei (kx1, kx2, kx3).</translation>
    </message>
    <message>
        <source>left out: %1</source>
        <translation>ausgelassen: %1</translation>
    </message>
    <message>
        <source>%1 holds no %2; a %3 file would keep nothing of it.</source>
        <translation>%1 enthält keine %2; eine %3-Datei behielte nichts davon.</translation>
    </message>
    <message>
        <source>%1: no format to write; give --to.</source>
        <translation>%1: kein Format zum Schreiben; --to angeben.</translation>
    </message>
    <message>
        <source>general-purpose channels</source>
        <translation>Universalspeicherkanäle</translation>
    </message>
    <message>
        <source>%1 holds no memory group %2.</source>
        <translation>%1 enthält keine Speichergruppe %2.</translation>
    </message>
    <message>
        <source>band memories</source>
        <translation>Bandspeicher</translation>
    </message>
    <message>
        <source>1 row without a frequency left out</source>
        <translation>1 Zeile ohne Frequenz ausgelassen</translation>
    </message>
    <message>
        <source>%1 rows without a frequency left out</source>
        <translation>%1 Zeilen ohne Frequenz ausgelassen</translation>
    </message>
    <message>
        <source>%1 only in a transverter band or outside the amateur bands</source>
        <translation>%1 nur in einem Transverterband oder außerhalb der Amateurfunkbänder</translation>
    </message>
</context>
<context>
    <name>CliOptions</name>
    <message>
        <source>Print the version.</source>
        <translation>Gibt die Version aus.</translation>
    </message>
    <message>
        <source>The radio&apos;s port: a device, host:port or rigctld://host:port.</source>
        <translation>Der Anschluss des Funkgeräts: ein Gerät, host:port oder rigctld://host:port.</translation>
    </message>
    <message>
        <source>PORT</source>
        <translation>ANSCHLUSS</translation>
    </message>
    <message>
        <source>The radio expected: auto, K3 or KX3.</source>
        <translation>Das erwartete Funkgerät: auto, K3 oder KX3.</translation>
    </message>
    <message>
        <source>MODEL</source>
        <translation>MODELL</translation>
    </message>
    <message>
        <source>PACING</source>
        <translation>TAKT</translation>
    </message>
    <message>
        <source>Print one JSON object instead of lines.</source>
        <translation>Ein JSON-Objekt statt Zeilen ausgeben.</translation>
    </message>
    <message>
        <source>Print no progress.</source>
        <translation>Keinen Fortschritt ausgeben.</translation>
    </message>
    <message>
        <source>Print progress even when redirected.</source>
        <translation>Fortschritt auch bei Umleitung ausgeben.</translation>
    </message>
    <message>
        <source>Save the radio traffic into FILE.</source>
        <translation>Den Funkverkehr in DATEI sichern.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>backup: the folder of backups.</source>
        <translation>backup: der Ordner der Sicherungen.</translation>
    </message>
    <message>
        <source>DIR</source>
        <translation>ORDNER</translation>
    </message>
    <message>
        <source>backup: the one file to write.</source>
        <translation>backup: die eine zu schreibende Datei.</translation>
    </message>
    <message>
        <source>backup: csv (the default) or kx.</source>
        <translation>backup: csv (die Vorgabe) oder kx.</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>FORMAT</translation>
    </message>
    <message>
        <source>backup: keep only the newest N backups of the folder.</source>
        <translation>backup: nur die neuesten N Sicherungen des Ordners behalten.</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>The memory group of a kx1 file (0 to 9).</source>
        <translation>Die Speichergruppe einer kx1-Datei (0 bis 9).</translation>
    </message>
    <message>
        <source>Do not ask before writing to the radio.</source>
        <translation>Vor dem Schreiben ins Funkgerät nicht fragen.</translation>
    </message>
    <message>
        <source>Say what would be written; write nothing.</source>
        <translation>Sagen, was geschrieben würde; nichts schreiben.</translation>
    </message>
    <message>
        <source>convert: the input&apos;s format.</source>
        <translation>convert: das Format der Eingabe.</translation>
    </message>
    <message>
        <source>convert: the output&apos;s format.</source>
        <translation>convert: das Format der Ausgabe.</translation>
    </message>
    <message>
        <source>What to do (see above).</source>
        <translation>Was zu tun ist (siehe oben).</translation>
    </message>
    <message>
        <source>No verb given; memdeck-cli --help lists them.</source>
        <translation>Kein Befehl angegeben; memdeck-cli --help listet sie auf.</translation>
    </message>
    <message>
        <source>Unknown verb &quot;%1&quot;; memdeck-cli --help lists them.</source>
        <translation>Unbekannter Befehl „%1“; memdeck-cli --help listet sie auf.</translation>
    </message>
    <message>
        <source>%1 does not take the option %2.</source>
        <translation>%1 nimmt die Option %2 nicht an.</translation>
    </message>
    <message>
        <source>%1 takes no file.</source>
        <translation>%1 nimmt keine Datei an.</translation>
    </message>
    <message>
        <source>--model takes auto, K3 or KX3.</source>
        <translation>--model nimmt auto, K3 oder KX3 an.</translation>
    </message>
    <message>
        <source>--pacing takes quick or fixed.</source>
        <translation>--pacing nimmt quick oder fixed an.</translation>
    </message>
    <message>
        <source>backup takes -d or -o, not both.</source>
        <translation>backup nimmt -d oder -o an, nicht beides.</translation>
    </message>
    <message>
        <source>--format takes csv or kx.</source>
        <translation>--format nimmt csv oder kx an.</translation>
    </message>
    <message>
        <source>--%1 takes a number from %2 to %3.</source>
        <translation>--%1 nimmt eine Zahl von %2 bis %3 an.</translation>
    </message>
    <message>
        <source>%1 takes one file.</source>
        <translation>%1 nimmt eine Datei an.</translation>
    </message>
    <message>
        <source>%1 takes two files.</source>
        <translation>%1 nimmt zwei Dateien an.</translation>
    </message>
    <message>
        <source>quick or fixed waits (the desktop&apos;s choice, else quick).</source>
        <translation>quick oder fixed (die Wahl des Programms, sonst quick).</translation>
    </message>
    <message>
        <source>--keep goes with -d, not -o.</source>
        <translation>--keep gehört zu -d, nicht zu -o.</translation>
    </message>
    <message>
        <source>memdeck-cli reads, stores, converts and compares the memories of K3 and KX3 transceivers.

Verbs:
  backup [-d DIR | -o FILE] [--format csv|kx] [--keep N]
      read the whole radio into DIR/&lt;model&gt;-&lt;UTC time&gt;.csv (or a kx3 and kx2 pair)
  restore FILE [--group N] [--yes] [--dry-run]
      back the radio up, then write the file&apos;s memories into it, checked
  convert IN OUT [--from F] [--to memdeck|chirp|kx1|kx2|kx3] [--group N]
  diff A B              compare two files
  compare FILE          compare a file with the radio
  write-changes FILE [--dry-run] [--yes]
      compare, then write only the memories that differ, checked
  detect                find the radio (a rigctld on localhost:4532 first): port, model, speed, round trip
  info FILE             the file&apos;s kind, memory counts and what would be refused

Differences are printed one per line, tab-separated: ~ (changed), + (only in the second), - (only in the first), the memory, the field, the old and the new value.

The port and the pacing are the desktop&apos;s (Preferences) unless given; where the desktop has chosen no pacing, it is quick here; stores are read back unless --unchecked, and always through rigctld.

Exit codes: 0 done or no differences; 1 differences found (diff, compare, --dry-run); 2 usage; 3 file unreadable, unknown or not writable; 4 no radio (port busy or no answer); 5 refused before sending anything; 6 stopped part-way; 7 written but a check failed; 130 interrupted.</source>
        <translation>memdeck-cli liest, speichert, wandelt und vergleicht die Speicher von K3- und KX3-Transceivern.

Befehle:
  backup [-d ORDNER | -o DATEI] [--format csv|kx] [--keep N]
      das ganze Funkgerät in ORDNER/&lt;Modell&gt;-&lt;UTC-Zeit&gt;.csv lesen (oder ein kx3- und kx2-Paar)
  restore DATEI [--group N] [--yes] [--dry-run]
      das Funkgerät sichern, dann die Speicher der Datei geprüft hineinschreiben
  convert EIN AUS [--from F] [--to memdeck|chirp|kx1|kx2|kx3] [--group N]
  diff A B              zwei Dateien vergleichen
  compare DATEI         eine Datei mit dem Funkgerät vergleichen
  write-changes DATEI [--dry-run] [--yes]
      vergleichen, dann nur die abweichenden Speicher geprüft schreiben
  detect                das Funkgerät finden (zuerst ein rigctld auf localhost:4532): Anschluss, Modell, Geschwindigkeit, Umlaufzeit
  info DATEI            Art der Datei, Anzahl der Speicher und was abgelehnt würde

Unterschiede werden zeilenweise mit Tabulatoren ausgegeben: ~ (geändert), + (nur im zweiten), - (nur im ersten), der Speicher, das Feld, der alte und der neue Wert.

Anschluss und Takt sind die des Programms (Einstellungen), wenn nicht angegeben; hat das Programm keinen Takt gewählt, ist er hier quick; Gespeichertes wird zurückgelesen, außer mit --unchecked, und über rigctld immer.

Rückgabewerte: 0 erledigt oder keine Unterschiede; 1 Unterschiede gefunden (diff, compare, --dry-run); 2 Aufruf; 3 Datei unlesbar, unbekannt oder nicht schreibbar; 4 kein Funkgerät (Anschluss belegt oder keine Antwort); 5 abgelehnt, bevor etwas gesendet wurde; 6 unterwegs abgebrochen; 7 geschrieben, aber eine Prüfung schlug fehl; 130 unterbrochen.</translation>
    </message>
    <message>
        <source>Do not read stores back (through rigctld they always are).</source>
        <translation>Gespeichertes nicht zurücklesen (über rigctld wird es immer zurückgelesen).</translation>
    </message>
</context>
<context>
    <name>CliRadio</name>
    <message>
        <source>No port given and none chosen in the desktop&apos;s Preferences; give --port.</source>
        <translation>Kein Anschluss angegeben und keiner in den Einstellungen des Programms gewählt; --port angeben.</translation>
    </message>
    <message>
        <source>No reply from the radio on %1. %2</source>
        <translation>Keine Antwort vom Funkgerät an %1. %2</translation>
    </message>
    <message>
        <source>The radio on %1 is a %2, not a %3; nothing was sent.</source>
        <translation>Das Funkgerät an %1 ist ein %2, kein %3; nichts wurde gesendet.</translation>
    </message>
    <message>
        <source>The radio is shared through rigctld: the programs sharing it see its VFOs and channel change while memories move. Every store is read back, even with --unchecked, as a program that sets the frequency or mode during a write can spoil it.</source>
        <translation>Das Funkgerät wird über rigctld geteilt: Die Programme, die es mitbenutzen, sehen seine VFOs und den Kanal wechseln, während Speicher übertragen werden. Jedes Gespeicherte wird zurückgelesen, auch mit --unchecked, da ein Programm, das während des Schreibens Frequenz oder Betriebsart setzt, es verderben kann.</translation>
    </message>
</context>
<context>
    <name>CliVerbs</name>
    <message>
        <source>Nothing was sent.</source>
        <translation>Nichts wurde gesendet.</translation>
    </message>
    <message>
        <source>This writes into the radio: give --yes to do it without a terminal.</source>
        <translation>Dies schreibt ins Funkgerät: --yes angeben, um es ohne Terminal zu tun.</translation>
    </message>
    <message>
        <source>%1: the folder could not be made.</source>
        <translation>%1: Der Ordner konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>A kx1 file holds one memory group: give --group N.</source>
        <translation>Eine kx1-Datei enthält eine Speichergruppe: --group N angeben.</translation>
    </message>
    <message>
        <source>Nothing was written: what the radio held could not be read first.</source>
        <translation>Nichts wurde geschrieben: Was das Funkgerät enthielt, konnte vorher nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Nothing was written: what the radio held could not be kept as a backup (%1).</source>
        <translation>Nichts wurde geschrieben: Was das Funkgerät enthielt, konnte nicht als Sicherung behalten werden (%1).</translation>
    </message>
    <message>
        <source>Interrupted before anything was written.</source>
        <translation>Unterbrochen, bevor etwas geschrieben wurde.</translation>
    </message>
    <message>
        <source>--from takes memdeck, chirp, kx1, kx2 or kx3.</source>
        <translation>--from nimmt memdeck, chirp, kx1, kx2 oder kx3 an.</translation>
    </message>
    <message>
        <source>%1: no format to write; give --to memdeck, chirp, kx1, kx2 or kx3.</source>
        <translation>%1: kein Format zum Schreiben; --to memdeck, chirp, kx1, kx2 oder kx3 angeben.</translation>
    </message>
    <message>
        <source>%1 and %2 hold no memories in common.</source>
        <translation>%1 und %2 haben keine Speicher gemeinsam.</translation>
    </message>
    <message>
        <source>Trying %1 at %2 baud</source>
        <translation>Versuche %1 mit %2 Baud</translation>
    </message>
    <message>
        <source>Write %1 memories from %2 into the radio on %3?</source>
        <translation>%1 Speicher aus %2 ins Funkgerät an %3 schreiben?</translation>
    </message>
    <message>
        <source>Write 1 memory into the radio?</source>
        <translation>1 Speicher ins Funkgerät schreiben?</translation>
    </message>
    <message>
        <source>Write %1 memories into the radio?</source>
        <translation>%1 Speicher ins Funkgerät schreiben?</translation>
    </message>
    <message>
        <source>%1: the port could not be opened.</source>
        <translation>%1: Der Anschluss ließ sich nicht öffnen.</translation>
    </message>
    <message>
        <source>No radio answered on %1.</source>
        <translation>An %1 antwortete kein Funkgerät.</translation>
    </message>
    <message>
        <source>No radio answered on any of %1 ports.</source>
        <translation>An keinem der %1 Anschlüsse antwortete ein Funkgerät.</translation>
    </message>
    <message>
        <source>Trying %1</source>
        <translation>Versuche %1</translation>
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
    <message>
        <source>Take from Radio</source>
        <translation>Vom Funkgerät übernehmen</translation>
    </message>
    <message>
        <source>Write to Radio</source>
        <translation>In das Funkgerät schreiben</translation>
    </message>
</context>
<context>
    <name>CompareFlow</name>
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
    <message numerus="yes">
        <source>Nothing was sent: the radio holds the other memories as the tables show them, and %n band memories without a frequency are not written.</source>
        <translation>
            <numerusform>Nichts wurde gesendet: Das Funkgerät enthält die übrigen Speicher so, wie die Tabellen sie zeigen, und %n Bandspeicher ohne Frequenz wird nicht geschrieben.</numerusform>
            <numerusform>Nichts wurde gesendet: Das Funkgerät enthält die übrigen Speicher so, wie die Tabellen sie zeigen, und %n Bandspeicher ohne Frequenz werden nicht geschrieben.</numerusform>
        </translation>
    </message>
    <message>
        <source>The radio holds every memory as the tables show it; nothing was sent.</source>
        <translation>Das Funkgerät enthält jeden Speicher so, wie ihn die Tabellen zeigen; nichts wurde gesendet.</translation>
    </message>
    <message numerus="yes">
        <source>; %n band memories without a frequency, not sent</source>
        <translation>
            <numerusform>; %n Bandspeicher ohne Frequenz, nicht gesendet</numerusform>
            <numerusform>; %n Bandspeicher ohne Frequenz, nicht gesendet</numerusform>
        </translation>
    </message>
    <message>
        <source>Write changes to the radio</source>
        <translation>Änderungen in das Funkgerät schreiben</translation>
    </message>
    <message numerus="yes">
        <source>Wrote and checked %1; %n unchanged, not sent</source>
        <translation>
            <numerusform>%1 geschrieben und geprüft; %n unverändert, nicht gesendet</numerusform>
            <numerusform>%1 geschrieben und geprüft; %n unverändert, nicht gesendet</numerusform>
        </translation>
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
    <message>
        <source>; %1</source>
        <translation>; %1</translation>
    </message>
    <message numerus="yes">
        <source> (%n of them perhaps 1000 times too large: see the details)</source>
        <translation>
            <numerusform> (davon %n vielleicht 1000-mal zu groß: siehe die Details)</numerusform>
            <numerusform> (davon %n vielleicht 1000-mal zu groß: siehe die Details)</numerusform>
        </translation>
    </message>
    <message>
        <source>Taken otherwise than the file writes it:</source>
        <translation>Anders übernommen, als die Datei es schreibt:</translation>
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
    <message>
        <source>the file looks like UTF-32 text without a byte-order mark; save it as UTF-8 CSV</source>
        <translation>die Datei sieht nach UTF-32-Text ohne Byte-Order-Mark aus; speichern Sie sie als UTF-8-CSV</translation>
    </message>
    <message>
        <source>row %1 is not UTF-8 text (byte %2, as a file in Latin-1 or Windows-1252 has for a letter such as &quot;ü&quot;); save it as UTF-8 (in LibreOffice Calc: Save As, Text CSV, Edit filter settings, character set &quot;Unicode (UTF-8)&quot;)</source>
        <translation>Zeile %1 ist kein UTF-8-Text (Byte %2, wie es eine Datei in Latin-1 oder Windows-1252 für einen Buchstaben wie „ü“ enthält); speichern Sie sie als UTF-8 (in LibreOffice Calc: Speichern unter, Text CSV, Filtereinstellungen bearbeiten, Zeichensatz „Unicode (UTF-8)“)</translation>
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
    <name>FindBar</name>
    <message>
        <source>&amp;Find…</source>
        <translation>Su&amp;chen…</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Weiter&amp;suchen</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <translation>R&amp;ückwärts suchen</translation>
    </message>
    <message>
        <source>F&amp;ind:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>Frequency (kHz or MHz), mode or name</source>
        <translation>Frequenz (kHz oder MHz), Betriebsart oder Name</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Finds a frequency in kHz or MHz, a mode or a name in every table.</source>
        <translation>Sucht eine Frequenz in kHz oder MHz, eine Betriebsart oder einen Namen in allen Tabellen.</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Find previous</source>
        <translation>Rückwärts suchen</translation>
    </message>
    <message>
        <source>Find Previous (Shift+F3)</source>
        <translation>Rückwärts suchen (Umschalt+F3)</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>Weitersuchen</translation>
    </message>
    <message>
        <source>Find Next (F3)</source>
        <translation>Weitersuchen (F3)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Suchleiste schließen</translation>
    </message>
    <message>
        <source>Close the find bar (Esc)</source>
        <translation>Suchleiste schließen (Esc)</translation>
    </message>
    <message>
        <source>Find result</source>
        <translation>Suchergebnis</translation>
    </message>
    <message>
        <source>Finds a frequency, a mode or a name in both banks.</source>
        <translation>Sucht eine Frequenz, eine Betriebsart oder einen Namen in beiden Speicherbänken.</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>No memory matches “%1”.</source>
        <translation>Kein Speicher passt zu „%1“.</translation>
    </message>
    <message>
        <source>Found again from the first memory.</source>
        <translation>Vom ersten Speicher an weitergesucht.</translation>
    </message>
    <message>
        <source>Found again from the last memory.</source>
        <translation>Vom letzten Speicher an weitergesucht.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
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
    <message>
        <source>mode %1 is not one the radio has (the modes are numbered 0 to 8)</source>
        <translation>die Betriebsart %1 hat das Funkgerät nicht (die Betriebsarten sind von 0 bis 8 nummeriert)</translation>
    </message>
    <message>
        <source>As %1 it would be in the %2 band: a spreadsheet may have read the decimal point as a digit-group mark (LibreOffice Calc does so in a German or other decimal-comma locale). Check the language set for the column in the spreadsheet&apos;s text import, or its locale.</source>
        <translation>Als %1 läge sie im Band %2: Eine Tabellenkalkulation hat den Dezimalpunkt womöglich als Tausendertrennzeichen gelesen (LibreOffice Calc tut das bei deutschem oder einem anderen Gebietsschema mit Dezimalkomma). Prüfen Sie die Sprache, die beim Textimport der Tabellenkalkulation für die Spalte eingestellt ist, oder ihr Gebietsschema.</translation>
    </message>
    <message>
        <source>%1: %2 is in the %3 band. %4</source>
        <translation>%1: %2 liegt im Band %3. %4</translation>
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
    <message>
        <source>the row has %1 cells where the header has %2: a decimal comma seems to have split a number (&quot;%3,%4&quot;) into two cells. Save the file with a decimal point, or with &quot;;&quot; between the cells</source>
        <translation>die Zeile hat %1 Zellen, die Kopfzeile %2: Ein Dezimalkomma hat offenbar eine Zahl („%3,%4“) in zwei Zellen geteilt. Speichern Sie die Datei mit Dezimalpunkt oder mit „;“ zwischen den Zellen</translation>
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
    <message numerus="yes">
        <source>; %n memories only in a transverter band, perhaps 1000 times too large</source>
        <translation>
            <numerusform>; %n Speicher nur in einem Transverterband, vielleicht 1000-mal zu groß</numerusform>
            <numerusform>; %n Speicher nur in einem Transverterband, vielleicht 1000-mal zu groß</numerusform>
        </translation>
    </message>
    <message>
        <source>Not everything in %1 may be what it was meant to be.</source>
        <translation>Nicht alles in %1 ist womöglich so gemeint, wie es dasteht.</translation>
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
    <name>MemoryPrintout</name>
    <message>
        <source>split</source>
        <translation>Split</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>VFO A kHz</source>
        <translation>VFO A kHz</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Betriebsart</translation>
    </message>
    <message>
        <source>VFO B kHz</source>
        <translation>VFO B kHz</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Split</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Elecraft K3 or KX3</source>
        <translation>Elecraft K3 oder KX3</translation>
    </message>
    <message>
        <source>Elecraft %1</source>
        <translation>Elecraft %1</translation>
    </message>
    <message>
        <source>Band memories</source>
        <translation>Bandspeicher</translation>
    </message>
    <message>
        <source>Channels %1–%2</source>
        <translation>Kanäle %1–%2</translation>
    </message>
    <message>
        <source>memdeck memory list</source>
        <translation>memdeck-Speicherliste</translation>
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
    <message>
        <source>Known from a %1, but the radio on the port is a %2: read or compare it to know what it holds here.</source>
        <translation>Bekannt von einem %1, doch am Anschluss ist ein %2: Lesen oder vergleichen Sie ihn, um zu wissen, was er hier enthält.</translation>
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
        <source>mode %1 is not one the radio has; the modes are %2</source>
        <translation>die Betriebsart %1 hat das Funkgerät nicht; die Betriebsarten sind %2</translation>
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
    <message>
        <source>Skip the Rest</source>
        <translation>Den Rest überspringen</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>… and %L1 more, listed in the details.</source>
        <translation>… und %L1 weitere, aufgeführt in den Details.</translation>
    </message>
    <message>
        <source>%L1 of the files given could not be imported; nothing of them has changed.</source>
        <translation>%L1 der übergebenen Dateien konnten nicht importiert werden; durch sie hat sich nichts geändert.</translation>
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
    <name>PrintActions</name>
    <message>
        <source>Pri&amp;nt…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>Export as P&amp;DF…</source>
        <translation>Als &amp;PDF exportieren…</translation>
    </message>
    <message>
        <source>Prints the band memories and channels as a list.</source>
        <translation>Druckt die Bandspeicher und Kanäle als Liste.</translation>
    </message>
    <message>
        <source>Saves the printed list as a PDF file.</source>
        <translation>Speichert die gedruckte Liste als PDF-Datei.</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Printed the list.</source>
        <translation>Die Liste wurde gedruckt.</translation>
    </message>
    <message>
        <source>The file could not be written there.</source>
        <translation>Die Datei konnte dort nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>PDF file</source>
        <translation>PDF-Datei</translation>
    </message>
    <message>
        <source>The PDF file could not be saved.</source>
        <translation>Die PDF-Datei konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Saved the list as %1.</source>
        <translation>Die Liste wurde als %1 gespeichert.</translation>
    </message>
</context>
<context>
    <name>QuickPacingOffer</name>
    <message>
        <source>Quick Pacing</source>
        <translation>Schneller Takt</translation>
    </message>
    <message>
        <source>That took %1 s with fixed waits. Use quick pacing from now on?</source>
        <translation>Das hat mit festen Wartezeiten %1 s gedauert. Von nun an den schnellen Takt verwenden?</translation>
    </message>
    <message>
        <source>Fixed waits give the radio its full time after every command, whatever the line and the radio&apos;s firmware; that is why they are the default. Quick pacing goes on as soon as the radio has answered, so a memory group takes about 1.3 s instead of 20 s. It relies on the radio answering every question; with checking on, every store is still read back. Preferences can switch back at any time.</source>
        <translation>Feste Wartezeiten lassen dem Funkgerät nach jedem Befehl seine volle Zeit, gleich welche Leitung und welche Firmware; deshalb sind sie voreingestellt. Der schnelle Takt fährt fort, sobald das Funkgerät geantwortet hat, sodass eine Speichergruppe etwa 1,3 s statt 20 s dauert. Er setzt voraus, dass das Funkgerät jede Frage beantwortet; mit eingeschalteter Prüfung wird weiterhin jeder gespeicherte Speicher zurückgelesen. In den Einstellungen lässt sich jederzeit zurückschalten.</translation>
    </message>
    <message>
        <source>Use Quick Pacing</source>
        <translation>Schnellen Takt verwenden</translation>
    </message>
    <message>
        <source>Keep Fixed Waits</source>
        <translation>Feste Wartezeiten behalten</translation>
    </message>
    <message>
        <source>Quick pacing is on; Preferences can switch back to fixed waits.</source>
        <translation>Der schnelle Takt ist eingeschaltet; in den Einstellungen lässt sich zu festen Wartezeiten zurückschalten.</translation>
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
    <message>
        <source>The transfer stopped while storing or checking this memory: the radio may hold anything here. Write it again.</source>
        <translation>Die Übertragung brach ab, während dieser Speicher gespeichert oder geprüft wurde: Das Funkgerät kann hier alles Mögliche enthalten. Schreiben Sie ihn erneut.</translation>
    </message>
</context>
<context>
    <name>RadioFinder</name>
    <message>
        <source>held by %1</source>
        <translation>belegt von %1</translation>
    </message>
    <message>
        <source>%1, held by %2</source>
        <translation>%1, belegt von %2</translation>
    </message>
</context>
<context>
    <name>RadioMenu</name>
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
        <source>Com&amp;pare with Radio…</source>
        <translation>Mit dem Funkgerät &amp;vergleichen…</translation>
    </message>
    <message>
        <source>Write C&amp;hanges to Radio</source>
        <translation>Ä&amp;nderungen in das Funkgerät schreiben</translation>
    </message>
    <message>
        <source>&amp;Cancel Transfer</source>
        <translation>Übertragung &amp;abbrechen</translation>
    </message>
    <message>
        <source>Radio &amp;Traffic</source>
        <translation>Funk&amp;verkehr</translation>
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
    <name>RecentFiles</name>
    <message>
        <source>Open Recen&amp;t</source>
        <translation>&amp;Zuletzt verwendet</translation>
    </message>
    <message>
        <source>&amp;No Recent Files</source>
        <translation>&amp;Keine zuletzt verwendeten Dateien</translation>
    </message>
    <message>
        <source>memory file</source>
        <translation>Speicherdatei</translation>
    </message>
    <message>
        <source>CSV, both banks</source>
        <translation>CSV, beide Speicherbänke</translation>
    </message>
    <message>
        <source>CSV, into the group shown</source>
        <translation>CSV, in die gezeigte Gruppe</translation>
    </message>
    <message>
        <source>CHIRP CSV, all channels</source>
        <translation>CHIRP-CSV, alle Kanäle</translation>
    </message>
    <message>
        <source>CHIRP CSV, into the group shown</source>
        <translation>CHIRP-CSV, in die gezeigte Gruppe</translation>
    </message>
    <message>
        <source>&amp;%1 %2 (%3)</source>
        <translation>&amp;%1 %2 (%3)</translation>
    </message>
    <message>
        <source>&amp;%1 %2 (missing)</source>
        <translation>&amp;%1 %2 (fehlt)</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>Liste &amp;leeren</translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>“%1” is no longer there.</source>
        <translation>„%1“ ist nicht mehr vorhanden.</translation>
    </message>
    <message>
        <source>It was at %1. It may have been moved, renamed or deleted, or its drive may not be mounted.</source>
        <translation>Sie lag unter %1. Vielleicht wurde sie verschoben, umbenannt oder gelöscht, oder ihr Laufwerk ist nicht eingehängt.</translation>
    </message>
    <message>
        <source>&amp;Remove from List</source>
        <translation>Aus der Liste &amp;entfernen</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Behalten</translation>
    </message>
    <message>
        <source>Removed %1 from the recent files.</source>
        <translation>%1 wurde aus den zuletzt verwendeten Dateien entfernt.</translation>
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
    <name>RigctldPortFacility</name>
    <message>
        <source>invalid parameter</source>
        <translation>ungültiger Parameter</translation>
    </message>
    <message>
        <source>not implemented</source>
        <translation>nicht umgesetzt</translation>
    </message>
    <message>
        <source>the radio did not answer in time</source>
        <translation>das Funkgerät hat nicht rechtzeitig geantwortet</translation>
    </message>
    <message>
        <source>input or output error on the radio&apos;s port</source>
        <translation>Ein- oder Ausgabefehler an der Schnittstelle des Funkgeräts</translation>
    </message>
    <message>
        <source>protocol error</source>
        <translation>Protokollfehler</translation>
    </message>
    <message>
        <source>command rejected by the radio</source>
        <translation>Befehl vom Funkgerät abgelehnt</translation>
    </message>
    <message>
        <source>not available</source>
        <translation>nicht verfügbar</translation>
    </message>
    <message>
        <source>the radio&apos;s port is busy</source>
        <translation>die Schnittstelle des Funkgeräts ist belegt</translation>
    </message>
    <message>
        <source>Hamlib error %1</source>
        <translation>Hamlib-Fehler %1</translation>
    </message>
    <message>
        <source>not a valid rigctld://host:port</source>
        <translation>kein gültiges rigctld://Host:Port</translation>
    </message>
    <message>
        <source>rigctld: not sent, it holds a blank: %1</source>
        <translation>rigctld: nicht gesendet, enthält ein Leerzeichen: %1</translation>
    </message>
    <message>
        <source>rigctld: kept back %1 (Hamlib&apos;s K3 driver sets them itself)</source>
        <translation>rigctld: %1 zurückgehalten (Hamlibs K3-Treiber setzt sie selbst)</translation>
    </message>
    <message>
        <source>rigctld: RPRT %1 to %2 (%3)</source>
        <translation>rigctld: RPRT %1 auf %2 (%3)</translation>
    </message>
    <message>
        <source>rigctld: no answer from the radio to %1 (an empty reply)</source>
        <translation>rigctld: keine Antwort des Funkgeräts auf %1 (eine leere Antwort)</translation>
    </message>
    <message>
        <source>rigctld: dropped an unfinished answer to %1: %2</source>
        <translation>rigctld: unvollständige Antwort auf %1 verworfen: %2</translation>
    </message>
</context>
<context>
    <name>RowArrangeActions</name>
    <message>
        <source>&amp;Move Up</source>
        <translation>Nach &amp;oben schieben</translation>
    </message>
    <message>
        <source>Move D&amp;own</source>
        <translation>Nach &amp;unten schieben</translation>
    </message>
    <message>
        <source>&amp;Insert Empty Row</source>
        <translation>Leere Zeile einfü&amp;gen</translation>
    </message>
    <message>
        <source>&amp;Delete Row</source>
        <translation>Zeile lösc&amp;hen</translation>
    </message>
    <message>
        <source>By &amp;Frequency</source>
        <translation>Nach &amp;Frequenz</translation>
    </message>
    <message>
        <source>By &amp;Name</source>
        <translation>Nach &amp;Name</translation>
    </message>
    <message>
        <source>Moves the selected memories one place up, names and all.</source>
        <translation>Schiebt die ausgewählten Speicher samt Namen einen Platz nach oben.</translation>
    </message>
    <message>
        <source>Moves the selected memories one place down, names and all.</source>
        <translation>Schiebt die ausgewählten Speicher samt Namen einen Platz nach unten.</translation>
    </message>
    <message>
        <source>Moves the memories from here down to the next empty row one place down.</source>
        <translation>Schiebt die Speicher von hier bis zur nächsten leeren Zeile einen Platz nach unten.</translation>
    </message>
    <message>
        <source>Empties the selected rows and moves the memories below up to the next empty row.</source>
        <translation>Leert die ausgewählten Zeilen und schiebt die Speicher darunter bis zur nächsten leeren Zeile nach oben.</translation>
    </message>
    <message>
        <source>Puts the selected memories in order of VFO A frequency.</source>
        <translation>Ordnet die ausgewählten Speicher nach der Frequenz von VFO A.</translation>
    </message>
    <message>
        <source>Puts the selected memories in order of their names.</source>
        <translation>Ordnet die ausgewählten Speicher nach ihren Namen.</translation>
    </message>
    <message>
        <source>&amp;Sort Selected</source>
        <translation>Auswahl sor&amp;tieren</translation>
    </message>
    <message>
        <source>Nothing changed: the memories are in that order already.</source>
        <translation>Nichts geändert: Die Speicher sind schon so geordnet.</translation>
    </message>
    <message>
        <source>%1. Nothing was sent to the radio.</source>
        <translation>%1. Nichts wurde an das Funkgerät gesendet.</translation>
    </message>
    <message>
        <source>Take &amp;VFOs into %1</source>
        <translation>&amp;VFOs in %1 übernehmen</translation>
    </message>
    <message>
        <source>&amp;Write %1 to the Radio</source>
        <translation>%1 ins Funkgerät &amp;schreiben</translation>
    </message>
    <message>
        <source>Compare %1 with the &amp;Radio</source>
        <translation>%1 mit dem &amp;Funkgerät vergleichen</translation>
    </message>
</context>
<context>
    <name>RowArrangement</name>
    <message numerus="yes">
        <source>%n memories of %1</source>
        <translation>
            <numerusform>%n Speicher von %1</numerusform>
            <numerusform>%n Speicher von %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n channels</source>
        <translation>
            <numerusform>%n Kanal</numerusform>
            <numerusform>%n Kanäle</numerusform>
        </translation>
    </message>
    <message>
        <source>Select the rows to move.</source>
        <translation>Wählen Sie die zu verschiebenden Zeilen aus.</translation>
    </message>
    <message>
        <source>%1 is the first place; nothing was moved.</source>
        <translation>%1 ist der erste Platz; nichts wurde verschoben.</translation>
    </message>
    <message>
        <source>%1 is the last place; nothing was moved.</source>
        <translation>%1 ist der letzte Platz; nichts wurde verschoben.</translation>
    </message>
    <message>
        <source>Move %1 to %2</source>
        <translation>%1 nach %2 verschieben</translation>
    </message>
    <message>
        <source>Move %1 up</source>
        <translation>%1 nach oben schieben</translation>
    </message>
    <message>
        <source>Move %1 down</source>
        <translation>%1 nach unten schieben</translation>
    </message>
    <message>
        <source>Select the row to insert an empty row at.</source>
        <translation>Wählen Sie die Zeile aus, an der eine leere Zeile eingefügt werden soll.</translation>
    </message>
    <message>
        <source>%1 is empty already; nothing was moved.</source>
        <translation>%1 ist schon leer; nichts wurde verschoben.</translation>
    </message>
    <message>
        <source>Nothing was inserted: %1 are all in use, and no memory may be pushed past %2.</source>
        <translation>Nichts wurde eingefügt: %1 sind alle belegt, und kein Speicher darf über %2 hinaus geschoben werden.</translation>
    </message>
    <message>
        <source>Insert an empty row at %1</source>
        <translation>Leere Zeile bei %1 einfügen</translation>
    </message>
    <message>
        <source>Select the rows to delete.</source>
        <translation>Wählen Sie die zu löschenden Zeilen aus.</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>%1 löschen</translation>
    </message>
    <message>
        <source>Select at least two rows to sort.</source>
        <translation>Wählen Sie mindestens zwei Zeilen zum Sortieren aus.</translation>
    </message>
    <message>
        <source>Sort %1 by frequency</source>
        <translation>%1 nach Frequenz sortieren</translation>
    </message>
    <message>
        <source>Sort %1 by name</source>
        <translation>%1 nach Namen sortieren</translation>
    </message>
</context>
<context>
    <name>SerialPortFacility</name>
    <message>
        <source>process %1</source>
        <translation>Prozess %1</translation>
    </message>
    <message>
        <source>%1 (process %2)</source>
        <translation>%1 (Prozess %2)</translation>
    </message>
</context>
<context>
    <name>SettingsFileGuard</name>
    <message>
        <source>%1 cannot be used as the settings file: %2 memdeck starts with empty memories and leaves the file as it is; changes are not saved.</source>
        <translation>%1 kann nicht als Einstellungsdatei verwendet werden: %2 memdeck startet mit leeren Speichern und lässt die Datei, wie sie ist; Änderungen werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>it is not an ordinary file.</source>
        <translation>sie ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>it could not be read through.</source>
        <translation>sie konnte nicht bis zum Ende gelesen werden.</translation>
    </message>
    <message>
        <source>it is too large (%1, more than %2).</source>
        <translation>sie ist zu groß (%1, mehr als %2).</translation>
    </message>
    <message>
        <source>a value in it is too large to be read, and it could not be moved out of the way (%1).</source>
        <translation>ein Wert darin ist zu groß, um gelesen zu werden, und er konnte nicht beiseitegeschoben werden (%1).</translation>
    </message>
    <message>
        <source>another program is writing it.</source>
        <translation>ein anderes Programm schreibt gerade hinein.</translation>
    </message>
    <message>
        <source>it changed while it was being read.</source>
        <translation>sie hat sich geändert, während sie gelesen wurde.</translation>
    </message>
</context>
<context>
    <name>SilentRadioWatch</name>
    <message>
        <source>The radio on %1 does not answer at %2 baud. Most likely its RS232 speed (CONFIG:RS232) is another: set both to the same, or use Find Radio in Preferences. Is the radio on?</source>
        <translation>Das Funkgerät an %1 antwortet nicht bei %2 Baud. Höchstwahrscheinlich ist seine RS232-Geschwindigkeit (CONFIG:RS232) eine andere: Stellen Sie beide gleich ein, oder verwenden Sie „Funkgerät suchen“ in den Einstellungen. Ist das Funkgerät eingeschaltet?</translation>
    </message>
    <message>
        <source>The radio behind %1 does not answer. Is it on, is the serial server&apos;s speed the radio&apos;s (CONFIG:RS232), and is the radio&apos;s cable on that server&apos;s port?</source>
        <translation>Das Funkgerät hinter %1 antwortet nicht. Ist es eingeschaltet, hat der serielle Server die Geschwindigkeit des Funkgeräts (CONFIG:RS232), und steckt das Kabel des Funkgeräts an dieser Schnittstelle des Servers?</translation>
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
        <source>The socket %1 belongs to another user; memdeck handed nothing to it.</source>
        <translation>Der Socket %1 gehört einem anderen Benutzer; memdeck hat ihm nichts übergeben.</translation>
    </message>
    <message>
        <source>the folder %1 above it %2</source>
        <translation>der Ordner %1 darüber %2</translation>
    </message>
    <message>
        <source>cannot be examined (%1).</source>
        <translation>kann nicht untersucht werden (%1).</translation>
    </message>
    <message>
        <source>belongs to another user (uid %1).</source>
        <translation>gehört einem anderen Benutzer (UID %1).</translation>
    </message>
    <message>
        <source>may be changed by other users (mode %1).</source>
        <translation>kann von anderen Benutzern geändert werden (Zugriffsrechte %1).</translation>
    </message>
    <message>
        <source>memdeck runs without the single-instance lock: a second start of memdeck opens a second window instead of handing its files to this one.</source>
        <translation>memdeck läuft ohne die Einzelinstanz-Sperre: Ein zweiter Start von memdeck öffnet ein zweites Fenster, statt seine Dateien an dieses zu übergeben.</translation>
    </message>
    <message>
        <source>memdeck is already running and opened %1 of the %2 files given; the others were too many or their names too long to hand over at once.</source>
        <translation>memdeck läuft bereits und hat %1 der %2 übergebenen Dateien geöffnet; die übrigen waren zu viele oder ihre Namen zu lang, um sie auf einmal zu übergeben.</translation>
    </message>
    <message>
        <source>memdeck is already running but answered in an unexpected way; the files may not have been opened.</source>
        <translation>memdeck läuft bereits, hat aber unerwartet geantwortet; die Dateien wurden möglicherweise nicht geöffnet.</translation>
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
    <message>
        <source>%1: connection refused. Is rigctld running there? Trying again.</source>
        <translation>%1: Verbindung abgelehnt. Läuft rigctld dort? Neuer Versuch folgt.</translation>
    </message>
    <message>
        <source>%1: not a valid address. Type rigctld://host:port, such as rigctld://localhost:4532.</source>
        <translation>%1: keine gültige Adresse. Geben Sie rigctld://Host:Port ein, etwa rigctld://localhost:4532.</translation>
    </message>
    <message>
        <source>%1: busy, held by %2. Close it, or share the radio with it through Hamlib&apos;s rigctld (type rigctld://localhost:4532 in Preferences).</source>
        <translation>%1: belegt von %2. Beenden Sie das Programm, oder teilen Sie das Funkgerät mit ihm über Hamlibs rigctld (geben Sie in den Einstellungen rigctld://localhost:4532 ein).</translation>
    </message>
    <message>
        <source>%1: busy (held by another program). Close it, or share the radio with it through Hamlib&apos;s rigctld (type rigctld://localhost:4532 in Preferences).</source>
        <translation>%1: belegt (ein anderes Programm hält sie). Beenden Sie es, oder teilen Sie das Funkgerät mit ihm über Hamlibs rigctld (geben Sie in den Einstellungen rigctld://localhost:4532 ein).</translation>
    </message>
    <message>
        <source>Connected to %1, but the radio behind it does not answer. Is it on, and is the serial server set to the radio&apos;s speed (CONFIG:RS232)?</source>
        <translation>Verbunden mit %1, aber das Funkgerät dahinter antwortet nicht. Ist es eingeschaltet, und ist der serielle Server auf die Geschwindigkeit des Funkgeräts (CONFIG:RS232) eingestellt?</translation>
    </message>
    <message>
        <source>%1 is open, but the radio does not answer. Is it on, and set to the same speed (CONFIG:RS232)? Find Radio in Preferences tries every speed.</source>
        <translation>%1 ist geöffnet, aber das Funkgerät antwortet nicht. Ist es eingeschaltet und auf dieselbe Geschwindigkeit (CONFIG:RS232) eingestellt? „Funkgerät suchen“ in den Einstellungen probiert jede Geschwindigkeit.</translation>
    </message>
    <message>
        <source>Connected to %1: the other program has let go of it.</source>
        <translation>Verbunden mit %1: Das andere Programm hat die Schnittstelle freigegeben.</translation>
    </message>
    <message>
        <source>. memdeck takes it as soon as that program lets go; close it, or stop its use of the port.</source>
        <translation>. memdeck übernimmt sie, sobald dieses Programm sie freigibt; schließen Sie es, oder beenden Sie dort die Nutzung der Schnittstelle.</translation>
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
    <message>
        <source>. The text seems to begin with a Memory column (&quot;%1&quot;): paste it onto the Memory column, or copy it without that column</source>
        <translation>. Der Text beginnt offenbar mit einer Spalte Speicher („%1“): Fügen Sie ihn auf der Spalte Speicher ein, oder kopieren Sie ihn ohne diese Spalte</translation>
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
        <source>No radio connected: the port %1 is busy, %2 holds it. Close that program, or share the radio with it through Hamlib&apos;s rigctld (rigctld://localhost:4532 in Preferences)</source>
        <translation>Kein Funkgerät verbunden: Die Schnittstelle %1 ist belegt, %2 hält sie. Beenden Sie dieses Programm, oder teilen Sie das Funkgerät mit ihm über Hamlibs rigctld (rigctld://localhost:4532 in den Einstellungen)</translation>
    </message>
    <message>
        <source>No radio connected: the port %1 is busy, another program holds it. Close that program; memdeck opens the port once it is free. Or share the radio with it through Hamlib&apos;s rigctld (rigctld://localhost:4532 in Preferences)</source>
        <translation>Kein Funkgerät verbunden: Die Schnittstelle %1 ist belegt, ein anderes Programm hält sie. Beenden Sie dieses Programm; memdeck öffnet die Schnittstelle, sobald sie frei ist. Oder teilen Sie das Funkgerät mit ihm über Hamlibs rigctld (rigctld://localhost:4532 in den Einstellungen)</translation>
    </message>
    <message>
        <source>The radio stayed busy reading %1: it answered &quot;?&quot; each time it was asked</source>
        <translation>Das Funkgerät blieb beim Lesen von %1 beschäftigt: Es antwortete jedes Mal mit „?“</translation>
    </message>
    <message>
        <source>The radio stayed busy checking %1: it answered &quot;?&quot; each time it was asked</source>
        <translation>Das Funkgerät blieb beim Prüfen von %1 beschäftigt: Es antwortete jedes Mal mit „?“</translation>
    </message>
    <message>
        <source>A store was begun: the radio may hold anything in that memory</source>
        <translation>Ein Speichervorgang wurde begonnen: Das Funkgerät kann in diesem Speicher nun alles enthalten</translation>
    </message>
    <message>
        <source>The store of %1 was begun: the radio may hold anything there</source>
        <translation>Das Speichern von %1 wurde begonnen: Das Funkgerät kann dort nun alles enthalten</translation>
    </message>
    <message>
        <source>The radio answered earlier in this transfer, so it is on and cabled: close any menu on it, stop transmitting, then try again.</source>
        <translation>Das Funkgerät hat in dieser Übertragung schon geantwortet, es ist also eingeschaltet und angeschlossen: Schließen Sie jedes Menü am Gerät, beenden Sie das Senden und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>VFO A did not show the frequency set before the recall of %1: the radio ignored the setting or its reports lag behind, so its answers could be older than the recall</source>
        <translation>VFO A zeigte die vor dem Aufruf von %1 eingestellte Frequenz nicht: Das Funkgerät hat die Einstellung übergangen, oder seine Meldungen hinken nach, sodass seine Antworten älter als der Aufruf sein könnten</translation>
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
    <message>
        <source>The radio is shared through rigctld.</source>
        <translation>Das Funkgerät wird über rigctld geteilt.</translation>
    </message>
    <message>
        <source>While memories move, the programs that share the radio (your logger, digital-mode or rig control program) see its VFOs and channel change: memdeck recalls each memory and sets the VFOs to store it, and leaves the radio on the last one.

A program that sets the frequency or mode while memdeck writes can spoil a store. memdeck checks every store, whatever &quot;Check writes&quot; says, stores a spoilt one again, and says so when it still reads back wrong. Pause such programs during a write if you can.

This notice is shown once.</source>
        <translation>Während Speicher übertragen werden, sehen die Programme, die das Funkgerät teilen (Ihr Logbuch, Ihr Programm für digitale Betriebsarten oder zur Gerätesteuerung), seine VFOs und seinen Kanal wechseln: memdeck ruft jeden Speicher auf und stellt die VFOs ein, um ihn zu speichern, und lässt das Funkgerät auf dem letzten stehen.

Ein Programm, das während des Schreibens Frequenz oder Betriebsart einstellt, kann einen Speichervorgang verderben. memdeck prüft jeden Speichervorgang, was auch immer bei „Jeden Speicher nach dem Schreiben prüfen“ eingestellt ist, speichert einen verdorbenen erneut und meldet ihn, wenn er immer noch falsch zurückgelesen wird. Halten Sie solche Programme während des Schreibens an, wenn Sie können.

Dieser Hinweis erscheint nur einmal.</translation>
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
    <message>
        <source>Asking %1… (%2 of %3)</source>
        <translation>Frage %1 an… (%2 von %3)</translation>
    </message>
    <message>
        <source>Asks a rigctld on this computer first, then tries every serial port, and the one typed above, at 4800, 9600, 19200 and 38400 baud, and chooses the first where the radio answers.</source>
        <translation>Fragt zuerst ein rigctld auf diesem Computer an, probiert dann jede serielle Schnittstelle und die oben eingegebene mit 4800, 9600, 19200 und 38400 Baud aus und wählt die erste, an der das Funkgerät antwortet.</translation>
    </message>
    <message>
        <source>A %1 answered through Hamlib&apos;s rigctld at %2, shared with the programs that use it. OK keeps this setting.</source>
        <translation>Ein %1 hat über Hamlibs rigctld an %2 geantwortet, geteilt mit den Programmen, die es nutzen. OK übernimmt diese Einstellung.</translation>
    </message>
    <message>
        <source>Not a valid rigctld address. Type rigctld://host:port, such as rigctld://localhost:4532, or rigctld://host for port 4532.</source>
        <translation>Keine gültige rigctld-Adresse. Geben Sie rigctld://Host:Port ein, etwa rigctld://localhost:4532, oder rigctld://Host für Port 4532.</translation>
    </message>
    <message>
        <source>The radio shared through Hamlib&apos;s rigctld at %1, port %2: the logger keeps its port, and every write is checked. The baud rate is rigctld&apos;s.</source>
        <translation>Das Funkgerät, geteilt über Hamlibs rigctld auf %1, Port %2: Das Logbuch behält seine Schnittstelle, und jedes Schreiben wird geprüft. Die Baudrate ist die von rigctld.</translation>
    </message>
    <message>
        <source>Choose a port, or type a device path such as /dev/pts/5, or host:port for a port served over the network (ser2net in raw mode), such as shack-pi:3001 or [2001:db8::5]:3001, or rigctld://host:port for the radio shared with a logger through Hamlib&apos;s rigctld, such as rigctld://localhost:4532. A port&apos;s stable name (/dev/serial/by-id/...) keeps finding the adapter when it is plugged in elsewhere.</source>
        <translation>Wählen Sie eine Schnittstelle, oder geben Sie einen Gerätepfad wie /dev/pts/5 ein, oder Host:Port für eine über das Netzwerk bereitgestellte Schnittstelle (ser2net im Raw-Modus), etwa shack-pi:3001 oder [2001:db8::5]:3001, oder rigctld://Host:Port für das über Hamlibs rigctld mit einem Logbuch geteilte Funkgerät, etwa rigctld://localhost:4532. Mit dem stabilen Namen einer Schnittstelle (/dev/serial/by-id/...) wird der Adapter auch gefunden, wenn er woanders eingesteckt wird.</translation>
    </message>
    <message>
        <source>%1 is a network port: its speed is set on the serial server, so Find Radio has nothing to try. OK connects to it; the lights turn green when the radio behind it answers, amber when it does not. To look at this computer&apos;s serial ports instead, choose one of them first.</source>
        <translation>%1 ist eine Netzwerkschnittstelle: Ihre Geschwindigkeit wird am seriellen Server eingestellt, daher hat „Funkgerät suchen“ nichts auszuprobieren. OK verbindet sich mit ihr; die Lampen werden grün, wenn das Funkgerät dahinter antwortet, und gelb, wenn nicht. Um stattdessen die seriellen Schnittstellen dieses Computers abzusuchen, wählen Sie zuerst eine von ihnen.</translation>
    </message>
    <message>
        <source>on %1 at %2 baud it answered %3 to “ID;OM;”</source>
        <translation>an %1 bei %2 Baud kam auf „ID;OM;“ die Antwort %3</translation>
    </message>
    <message>
        <source>Something answered, but not as a K3 or KX3: %1. A K3 or KX3 answers “ID017”; is this another device, or is the radio busy in a menu?</source>
        <translation>Etwas hat geantwortet, aber nicht als K3 oder KX3: %1. Ein K3 oder KX3 antwortet „ID017“; ist das ein anderes Gerät, oder ist das Funkgerät gerade in einem Menü beschäftigt?</translation>
    </message>
</context>
<context>
    <name>WindowNotice</name>
    <message>
        <source>Show Details… has all of it.</source>
        <translation>„Details einblenden…“ zeigt alles.</translation>
    </message>
</context>
<context>
    <name>WindowTransfer</name>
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
<context>
    <name>WriteGate</name>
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
</context>
</TS>
