<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BatchAdd</name>
    <message>
        <source>not a PS2 game disc</source>
        <extracomment>Why an image was not added, shown in brackets after its path.</extracomment>
        <translation>keine PS2-Spiel-Disc</translation>
    </message>
    <message>
        <source>no answer within %1 seconds</source>
        <extracomment>Why an image was not added, shown in brackets after its path.</extracomment>
        <translation>keine Antwort innerhalb von %1 Sekunden</translation>
    </message>
    <message>
        <source>the tool gave no answer</source>
        <extracomment>Why an image was not added, shown in brackets after its path.</extracomment>
        <translation>das Tool hat nicht geantwortet</translation>
    </message>
    <message>
        <source>This file was not added to the job queue:</source>
        <translation>Diese Datei wurde nicht zur Warteschlange hinzugefügt:</translation>
    </message>
    <message>
        <source>These files were not added to the job queue:</source>
        <translation>Diese Dateien wurden nicht zur Warteschlange hinzugefügt:</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... und %1 weitere.</translation>
    </message>
    <message>
        <source>Reading the images...</source>
        <translation>Abbilder werden gelesen...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Reading %1 of %2: %3</source>
        <translation>%1 von %2 wird gelesen: %3</translation>
    </message>
    <message>
        <source>Job added to job queue</source>
        <translation>Auftrag zur Warteschlange hinzugefügt</translation>
    </message>
    <message>
        <source>%1 jobs added to job queue</source>
        <translation>%1 Aufträge zur Warteschlange hinzugefügt</translation>
    </message>
</context>
<context>
    <name>BrowseFrame</name>
    <message>
        <source>Browse, Backup, and Delete - 0 Games</source>
        <translation>Durchsuchen, Sichern und Löschen – 0 Spiele</translation>
    </message>
    <message>
        <source>Games on the disk</source>
        <translation>Spiele auf der Festplatte</translation>
    </message>
    <message>
        <source>Copy to H&amp;DD</source>
        <translation>Auf HDD &amp;kopieren</translation>
    </message>
    <message>
        <source>Copy to PS&amp;2</source>
        <translation>Auf PS&amp;2 kopieren</translation>
    </message>
    <message>
        <source>Copy to P&amp;C</source>
        <translation>Auf P&amp;C kopieren</translation>
    </message>
    <message>
        <source>D&amp;elete</source>
        <translation>Lö&amp;schen</translation>
    </message>
    <message>
        <source>Veri&amp;fy against image...</source>
        <translation>Mit Abbild ver&amp;gleichen...</translation>
    </message>
    <message>
        <source>Reads the selected game back from the disk and compares it with an image file, byte for byte.</source>
        <translation>Liest das ausgewählte Spiel von der Festplatte zurück und vergleicht es Byte für Byte mit einer Abbilddatei.</translation>
    </message>
</context>
<context>
    <name>CommandResult</name>
    <message>
        <source>it ended abnormally.</source>
        <extracomment>Why the tool failed, after &quot;hdl_dump could not read hdd1: &quot;.</extracomment>
        <translation>das Tool wurde unerwartet beendet.</translation>
    </message>
    <message>
        <source>it printed nothing and ended with exit code %1.</source>
        <extracomment>Why the tool failed, after &quot;hdl_dump could not read hdd1: &quot;.</extracomment>
        <translation>das Tool hat nichts ausgegeben und endete mit dem Exit-Code %1.</translation>
    </message>
    <message>
        <source>%1 could not %2: %3</source>
        <extracomment>%1 is the tool&apos;s file name, %2 what it could not do (&quot;read hdd1:&quot;, &quot;delete &quot;Ico&quot;&quot;), %3 the tool&apos;s own last words or why it failed.</extracomment>
        <translation>Fehler beim %2 mit %1: %3</translation>
    </message>
</context>
<context>
    <name>CommonMessages</name>
    <message>
        <source>Browse, Backup, and Delete - 1 Game</source>
        <translation>Durchsuchen, Sichern und Löschen – 1 Spiel</translation>
    </message>
    <message>
        <source>Browse, Backup, and Delete - %1 Games</source>
        <translation>Durchsuchen, Sichern und Löschen – %1 Spiele</translation>
    </message>
    <message>
        <source>The PS2 console at %1 does not answer: %2 waited %3 seconds and was stopped. Make sure that the console is running hdld_svr.elf and try again.</source>
        <extracomment>%1 is the console&apos;s address, %2 the tool&apos;s file name, %3 a number of seconds.</extracomment>
        <translation>Die PS2-Konsole unter %1 antwortet nicht: %2 hat %3 Sekunden gewartet und wurde abgebrochen. Stellen Sie sicher, dass auf der Konsole hdld_svr.elf läuft, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>%1 gave no answer about %2 for %3 seconds and was stopped.</source>
        <extracomment>%1 is the tool&apos;s file name, %2 the disk, drive or image it was asked about, %3 a number of seconds.</extracomment>
        <translation>%1 hat %3 Sekunden lang keine Antwort zu %2 gegeben und wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The hdl_dump program chosen in Settings &amp; Tools was not found: %1

Choose it again on the HDL_Dump tab, or empty the choice to let Gantrel look for it beside itself and on PATH.</source>
        <translation>Das unter „Einstellungen &amp; Werkzeuge“ gewählte hdl_dump-Programm wurde nicht gefunden: %1

Wählen Sie es auf der Registerkarte HDL_Dump erneut aus, oder leeren Sie die Auswahl, damit Gantrel es neben sich selbst und im PATH sucht.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Two of the file names the tool is looked for under: &quot;hdl_dump and hdl-dump&quot;.</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1 was not found. Gantrel looked for %2 in its own folder (%3) and on PATH.

hdl_dump comes from https://github.com/ps2homebrew/hdl-dump. Put it in one of those places under one of those names, or choose the program on the HDL_Dump tab of Settings &amp; Tools, and try again.</source>
        <extracomment>%1 is the tool&apos;s file name, %2 the names it was looked for under, %3 the program&apos;s folder.</extracomment>
        <translation>%1 wurde nicht gefunden. Gantrel hat in seinem eigenen Ordner (%3) und im PATH nach %2 gesucht.

hdl_dump erhalten Sie unter https://github.com/ps2homebrew/hdl-dump. Legen Sie es unter einem dieser Namen an einem dieser Orte ab, oder wählen Sie das Programm auf der Registerkarte HDL_Dump unter „Einstellungen &amp; Werkzeuge“ aus, und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>DeviceListing</name>
    <message>
        <source>%1 - Playstation2 Formatted</source>
        <extracomment>%1 is a disk&apos;s entry in the Tools tab&apos;s disk list: &quot;hdd1: [465.8 GB]&quot;.</extracomment>
        <translation>%1 – für PS2 formatiert</translation>
    </message>
    <message>
        <source>%1 - Unknown Format</source>
        <extracomment>%1 is a disk&apos;s entry in the Tools tab&apos;s disk list: &quot;hdd1: [465.8 GB]&quot;.</extracomment>
        <translation>%1 – Unbekanntes Format</translation>
    </message>
</context>
<context>
    <name>DiskToolsPage</name>
    <message>
        <source>HDLoader TOC File (*.bak)</source>
        <translation>HDLoader-TOC-Datei (*.bak)</translation>
    </message>
    <message>
        <source>ARE YOU SURE YOU WANT TO FORMAT THIS HARD DRIVE?

%1

ALL EXISTING DATA ON THIS DRIVE WILL BE LOST</source>
        <translation>SIND SIE SICHER, DASS SIE DIESE FESTPLATTE FORMATIEREN MÖCHTEN?

%1

ALLE VORHANDENEN DATEN AUF DIESER FESTPLATTE GEHEN VERLOREN</translation>
    </message>
    <message>
        <source>ARE YOU 100% SURE?</source>
        <translation>SIND SIE 100% SICHER?</translation>
    </message>
    <message>
        <source>%1 was not formatted: %2. A disk the system uses is never formatted.</source>
        <extracomment>%2 says what the system uses the disk for.</extracomment>
        <translation>%1 wurde nicht formatiert: %2. Eine Festplatte, die das System verwendet, wird nie formatiert.</translation>
    </message>
    <message>
        <source>%1 has been formatted for HDLoader</source>
        <translation>%1 wurde für HDLoader formatiert</translation>
    </message>
    <message>
        <source>format %1</source>
        <extracomment>Completes &quot;hdl_dump could not ...: &lt;the tool&apos;s reason&gt;&quot;.</extracomment>
        <translation>Formatieren von %1</translation>
    </message>
    <message>
        <source>Could not replace %1: the file cannot be moved.</source>
        <translation>%1 konnte nicht ersetzt werden: Die Datei lässt sich nicht verschieben.</translation>
    </message>
    <message>
        <source>The table of contents of %1 has been backed up to %2.</source>
        <translation>Das Inhaltsverzeichnis von %1 wurde in %2 gesichert.</translation>
    </message>
    <message>
        <source>back up the table of contents of %1</source>
        <extracomment>Completes &quot;hdl_dump could not ...: &lt;the tool&apos;s reason&gt;&quot;.</extracomment>
        <translation>Sichern des Inhaltsverzeichnisses von %1</translation>
    </message>
    <message>
        <source>The table of contents of %1 was not backed up: hdl_dump wrote no file to %2.</source>
        <translation>Das Inhaltsverzeichnis von %1 wurde nicht gesichert: hdl_dump hat keine Datei nach %2 geschrieben.</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>The table of contents of
%1
will be replaced by the backup
%2
written %3.

Are you sure you want to do this?</source>
        <extracomment>%1 is the disk, %2 the backup file, %3 the date and time it was written.</extracomment>
        <translation>Das Inhaltsverzeichnis von
%1
wird durch die Sicherung
%2
vom %3 ersetzt.

Möchten Sie das wirklich tun?</translation>
    </message>
    <message>
        <source>The table of contents of %1 has been restored from %2.</source>
        <translation>Das Inhaltsverzeichnis von %1 wurde aus %2 wiederhergestellt.</translation>
    </message>
    <message>
        <source>restore the table of contents of %1</source>
        <extracomment>Completes &quot;hdl_dump could not ...: &lt;the tool&apos;s reason&gt;&quot;.</extracomment>
        <translation>Wiederherstellen des Inhaltsverzeichnisses von %1</translation>
    </message>
</context>
<context>
    <name>GameTable</name>
    <message>
        <source>%1GB Total - %2GB Used - %3GB Available</source>
        <extracomment>The disk&apos;s space in gigabytes, each figure as &quot;0.00&quot;.</extracomment>
        <translation>%1 GB gesamt – %2 GB belegt – %3 GB frei</translation>
    </message>
</context>
<context>
    <name>GameVerifier</name>
    <message>
        <source>Verifying %1</source>
        <extracomment>In the status window while a game is read back. %1: the game&apos;s title.</extracomment>
        <translation>%1 wird geprüft</translation>
    </message>
    <message>
        <source>Verifying %1 (reading the original on %2)</source>
        <extracomment>In the status window while the original of a copy is read back. %1: the game&apos;s title, %2: the console&apos;s address or the disk&apos;s device it is copied from.</extracomment>
        <translation>%1 wird geprüft (das Original auf %2 wird gelesen)</translation>
    </message>
    <message>
        <source>The install of &quot;%1&quot; on %2 did not arrive whole: read back, it differs from the image %3 at byte %4 (counted from 0).</source>
        <extracomment>%1: the game&apos;s title, %2: the console&apos;s address or the disk&apos;s device, %3: the image file, %4: the offset of the first byte that differs.</extracomment>
        <translation>Die Installation von „%1“ auf %2 ist nicht unversehrt angekommen: Zurückgelesen weicht sie bei Byte %4 (ab 0 gezählt) vom Abbild %3 ab.</translation>
    </message>
    <message>
        <source>The copy of &quot;%1&quot; on %2 did not arrive whole: read back, it differs from the game on %3 at byte %4 (counted from 0).</source>
        <extracomment>%1: the game&apos;s title, %2: the console&apos;s address or the disk&apos;s device, %3: the console or disk copied from, %4: the offset of the first byte that differs.</extracomment>
        <translation>Die Kopie von „%1“ auf %2 ist nicht unversehrt angekommen: Zurückgelesen weicht sie bei Byte %4 (ab 0 gezählt) vom Spiel auf %3 ab.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; on %2 is not the image %3: read back, it differs from it at byte %4 (counted from 0).</source>
        <extracomment>%1: the game&apos;s title, %2: the console&apos;s address or the disk&apos;s device, %3: the image file, %4: the offset of the first byte that differs.</extracomment>
        <translation>„%1“ auf %2 ist nicht das Abbild %3: Zurückgelesen weicht es bei Byte %4 (ab 0 gezählt) davon ab.</translation>
    </message>
    <message>
        <source>The game read back holds %1 bytes, the original %2.</source>
        <extracomment>%1, %2: numbers of bytes.</extracomment>
        <translation>Das zurückgelesene Spiel umfasst %1 Bytes, das Original %2.</translation>
    </message>
    <message>
        <source>The game read back holds %1 bytes, the image %2.</source>
        <translation>Das zurückgelesene Spiel umfasst %1 Bytes, das Abbild %2.</translation>
    </message>
    <message>
        <source>Delete it and install it again from the image.</source>
        <translation>Löschen Sie es und installieren Sie es erneut aus dem Abbild.</translation>
    </message>
    <message>
        <source>Delete the copy and copy the game again.</source>
        <translation>Löschen Sie die Kopie und kopieren Sie das Spiel erneut.</translation>
    </message>
</context>
<context>
    <name>GuiOptionsPage</name>
    <message>
        <source>Select PS2 Game ISO directory</source>
        <translation>Ordner für PS2-Spiel-ISOs auswählen</translation>
    </message>
    <message>
        <source>Select the folder games are read back into</source>
        <translation>Ordner zum Zurücklesen der Spiele auswählen</translation>
    </message>
</context>
<context>
    <name>InstallCommand</name>
    <message>
        <source>%1 reports %2 installed, but it could not be checked on the disk: %3.</source>
        <extracomment>%1 is the tool&apos;s file name, %2 the game&apos;s name, %3 why the disk could not be read.</extracomment>
        <translation>%1 meldet %2 als installiert, das Spiel konnte auf der Festplatte aber nicht geprüft werden: %3.</translation>
    </message>
    <message>
        <source>%1 was not installed: the installation was interrupted.</source>
        <extracomment>%1 is the game&apos;s name.</extracomment>
        <translation>%1 wurde nicht installiert: Die Installation wurde unterbrochen.</translation>
    </message>
    <message>
        <source>%1 was not installed: %2</source>
        <extracomment>%1 is the game&apos;s name, %2 why, as a sentence (&quot;Insufficient disk space.&quot;).</extracomment>
        <translation>%1 wurde nicht installiert: %2</translation>
    </message>
    <message>
        <source>Installation of %1 was interrupted. The disk lists %1 now, but it may be incomplete: delete it before you install it again.</source>
        <extracomment>%1 is the game&apos;s name.</extracomment>
        <translation>Die Installation von %1 wurde unterbrochen. Die Festplatte führt %1 jetzt auf, aber das Spiel ist möglicherweise unvollständig: Löschen Sie es, bevor Sie es erneut installieren.</translation>
    </message>
    <message>
        <source>Installation of %1 failed: %2 The disk lists %1 now, but it may be incomplete: delete it before you install it again.</source>
        <extracomment>%1 is the game&apos;s name, %2 why, as a sentence (&quot;Insufficient disk space.&quot;).</extracomment>
        <translation>Die Installation von %1 ist fehlgeschlagen: %2 Die Festplatte führt %1 jetzt auf, aber das Spiel ist möglicherweise unvollständig: Löschen Sie es, bevor Sie es erneut installieren.</translation>
    </message>
    <message>
        <source>Installation of %1 was interrupted.</source>
        <extracomment>%1 is the game&apos;s name.</extracomment>
        <translation>Die Installation von %1 wurde unterbrochen.</translation>
    </message>
    <message>
        <source>Installation of %1 failed: %2 The connection to the console was lost: reload hdld_svr.elf on the PS2, then refresh the list to see whether a part of %1 was left on the disk.</source>
        <extracomment>%1 is the game&apos;s name, %2 why, as a sentence (&quot;Must restart hdld_svr.elf.&quot;).</extracomment>
        <translation>Die Installation von %1 ist fehlgeschlagen: %2 Die Verbindung zur Konsole ist abgebrochen: Laden Sie hdld_svr.elf auf der PS2 neu und aktualisieren Sie dann die Liste, um zu sehen, ob ein Teil von %1 auf der Festplatte zurückgeblieben ist.</translation>
    </message>
    <message>
        <source>Installation of %1 failed: %2</source>
        <extracomment>%1 is the game&apos;s name, %2 why, as a sentence (&quot;Insufficient disk space.&quot;).</extracomment>
        <translation>Die Installation von %1 ist fehlgeschlagen: %2</translation>
    </message>
</context>
<context>
    <name>InstallFrame</name>
    <message>
        <source>Install</source>
        <translation>Installieren</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>ISO &amp;File</source>
        <translation>ISO-Da&amp;tei</translation>
    </message>
    <message>
        <source>ISO file</source>
        <translation>ISO-Datei</translation>
    </message>
    <message>
        <source>Bro&amp;wse</source>
        <translation>Durchsu&amp;chen</translation>
    </message>
    <message>
        <source>Optical &amp;Drive</source>
        <translation>&amp;Optisches Laufwerk</translation>
    </message>
    <message>
        <source>Optical drive</source>
        <translation>Optisches Laufwerk</translation>
    </message>
    <message>
        <source>Ma&amp;ke ISO</source>
        <translation>ISO e&amp;rstellen</translation>
    </message>
    <message>
        <source>Game Information</source>
        <translation>Spielinformationen</translation>
    </message>
    <message>
        <source>&amp;Game Name:</source>
        <translation>Spiel&amp;name:</translation>
    </message>
    <message>
        <source>0/64</source>
        <translation>0/64</translation>
    </message>
    <message>
        <source>Bytes of the name</source>
        <translation>Bytes des Namens</translation>
    </message>
    <message>
        <source>S&amp;tartup File:</source>
        <translation>&amp;Startdatei:</translation>
    </message>
    <message>
        <source>T&amp;ype:</source>
        <translation>T&amp;yp:</translation>
    </message>
    <message>
        <source>Si&amp;ze:</source>
        <translation>&amp;Größe:</translation>
    </message>
    <message>
        <source>&amp;Compatibility Flags</source>
        <translation>&amp;Kompatibilitätsoptionen</translation>
    </message>
    <message>
        <source>Install &amp;Now</source>
        <translation>&amp;Jetzt installieren</translation>
    </message>
    <message>
        <source>Add to Job &amp;Queue</source>
        <translation>Zur Warteschlange hin&amp;zufügen</translation>
    </message>
</context>
<context>
    <name>JobQueueFrame</name>
    <message>
        <source>Job Queue</source>
        <translation>Warteschlange</translation>
    </message>
    <message>
        <source>Right mouse-click to view and/or edit the command-line used for the selected job.</source>
        <translation>Klicken Sie mit der rechten Maustaste, um die Befehlszeile des ausgewählten Auftrags anzuzeigen oder zu bearbeiten.</translation>
    </message>
    <message>
        <source>&amp;Go Back to Main Window</source>
        <translation>&amp;Zurück zum Hauptfenster</translation>
    </message>
    <message>
        <source>Jobs</source>
        <translation>Aufträge</translation>
    </message>
    <message>
        <source>&amp;Start Job Queue</source>
        <translation>Warteschlange &amp;starten</translation>
    </message>
    <message>
        <source>&amp;Remove Job</source>
        <translation>Auftrag &amp;entfernen</translation>
    </message>
    <message>
        <source>&amp;Clear Jobs</source>
        <translation>Warteschlange &amp;leeren</translation>
    </message>
</context>
<context>
    <name>JobTexts</name>
    <message>
        <source>Install</source>
        <extracomment>A job&apos;s Task: a game installed from an image file or a disc.</extracomment>
        <translation>Installieren</translation>
    </message>
    <message>
        <source>Make ISO</source>
        <extracomment>A job&apos;s Task: a disc in a drive dumped to an image file.</extracomment>
        <translation>ISO erstellen</translation>
    </message>
    <message>
        <source>Backup to PC</source>
        <extracomment>A job&apos;s Task: a game of the disk copied to an image file on the computer.</extracomment>
        <translation>Auf PC sichern</translation>
    </message>
    <message>
        <source>Copy to PS2</source>
        <extracomment>A job&apos;s Task: a game copied to another networked console.</extracomment>
        <translation>Auf PS2 kopieren</translation>
    </message>
    <message>
        <source>Copy to HDD</source>
        <extracomment>A job&apos;s Task: a game copied to another PS2 hard disk of this computer.</extracomment>
        <translation>Auf HDD kopieren</translation>
    </message>
    <message>
        <source>Pending</source>
        <extracomment>A job&apos;s Result: not run yet.</extracomment>
        <translation>Ausstehend</translation>
    </message>
    <message>
        <source>Active</source>
        <extracomment>A job&apos;s Result: running now.</extracomment>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>Aborted</source>
        <extracomment>A job&apos;s Result: stopped by the user.</extracomment>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Complete</source>
        <extracomment>A job&apos;s Result: done.</extracomment>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>Complete (verified)</source>
        <extracomment>A job&apos;s Result: done, and the game read back is the image byte for byte.</extracomment>
        <translation>Abgeschlossen (geprüft)</translation>
    </message>
    <message>
        <source>Complete (not verified)</source>
        <extracomment>A job&apos;s Result: done; the user stopped the read-back of the game.</extracomment>
        <translation>Abgeschlossen (nicht geprüft)</translation>
    </message>
    <message>
        <source>Not on the disk after install</source>
        <extracomment>A job&apos;s Result: the disk was read again after the job and does not list the game.</extracomment>
        <translation>Nach der Installation nicht auf der Festplatte</translation>
    </message>
    <message>
        <source>Not on the disk after copy</source>
        <extracomment>A job&apos;s Result: the disk was read again after the job and does not list the game.</extracomment>
        <translation>Nach dem Kopieren nicht auf der Festplatte</translation>
    </message>
    <message>
        <source>On the disk with a size that does not fit the image</source>
        <extracomment>A job&apos;s Result: the disk lists the game, but its size is not the image&apos;s.</extracomment>
        <translation>Auf der Festplatte, aber mit einer Größe, die nicht zum Abbild passt</translation>
    </message>
    <message>
        <source>Not checked: the console did not answer</source>
        <extracomment>A job&apos;s Result: the check of the disk after the job got no answer.</extracomment>
        <translation>Nicht geprüft: Die Konsole hat nicht geantwortet</translation>
    </message>
    <message>
        <source>Not checked: the disk did not answer</source>
        <extracomment>A job&apos;s Result: the check of the disk after the job got no answer.</extracomment>
        <translation>Nicht geprüft: Die Festplatte hat nicht geantwortet</translation>
    </message>
    <message>
        <source>Not checked: the disk could not be read</source>
        <extracomment>A job&apos;s Result: the check of the disk after the job could not read it.</extracomment>
        <translation>Nicht geprüft: Die Festplatte konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>On the disk as a %1 game, not a %2 game</source>
        <extracomment>A job&apos;s Result: the disk lists the game as the other media type. %1: the type the disk lists (&quot;DVD&quot;, &quot;CD&quot; or &quot;?&quot;), %2: the type asked for (&quot;DVD&quot; or &quot;CD&quot;).</extracomment>
        <translation>Auf der Festplatte als %1-Spiel, nicht als %2-Spiel</translation>
    </message>
    <message>
        <source>On the disk without its flags %1</source>
        <extracomment>A job&apos;s Result. %1: the compatibility flags asked for, such as &quot;+1+3&quot;.</extracomment>
        <translation>Auf der Festplatte ohne die Optionen %1</translation>
    </message>
    <message>
        <source>On the disk with flags %1, none asked</source>
        <extracomment>A job&apos;s Result. %1: the compatibility flags the disk lists, such as &quot;+1+3&quot;.</extracomment>
        <translation>Auf der Festplatte mit den Optionen %1, obwohl keine gewählt waren</translation>
    </message>
    <message>
        <source>On the disk with flags %1, not %2</source>
        <extracomment>A job&apos;s Result. %1: the compatibility flags the disk lists, %2: those asked for.</extracomment>
        <translation>Auf der Festplatte mit den Optionen %1 statt %2</translation>
    </message>
    <message>
        <source>Must restart hdld_svr.elf</source>
        <translation>hdld_svr.elf muss neu gestartet werden</translation>
    </message>
    <message>
        <source>Ended abnormally</source>
        <translation>Unerwartet beendet</translation>
    </message>
    <message>
        <source>Dual-Layer DVD?</source>
        <extracomment>A job&apos;s failure that may come from a dual-layer DVD.</extracomment>
        <translation>Dual-Layer-DVD?</translation>
    </message>
    <message>
        <source>Folder not writable</source>
        <translation>Ordner nicht beschreibbar</translation>
    </message>
    <message>
        <source>Not run</source>
        <extracomment>The tool was never given the job.</extracomment>
        <translation>Nicht ausgeführt</translation>
    </message>
    <message>
        <source>No file written</source>
        <translation>Keine Datei geschrieben</translation>
    </message>
    <message>
        <source>File not replaced</source>
        <extracomment>The image file written could not take the place of the file chosen.</extracomment>
        <translation>Datei nicht ersetzt</translation>
    </message>
    <message>
        <source>Input or output is unsupported</source>
        <translation>Ein- oder Ausgabe wird nicht unterstützt</translation>
    </message>
    <message>
        <source>File already exists</source>
        <translation>Datei ist bereits vorhanden</translation>
    </message>
    <message>
        <source>Insufficient disk space</source>
        <translation>Nicht genügend Speicherplatz</translation>
    </message>
    <message>
        <source>The parameter is incorrect</source>
        <translation>Falscher Parameter</translation>
    </message>
    <message>
        <source>A game of that name is already on the disk</source>
        <translation>Ein Spiel mit diesem Namen ist bereits auf der Festplatte</translation>
    </message>
    <message>
        <source>The game is not on the disk</source>
        <translation>Das Spiel ist nicht auf der Festplatte</translation>
    </message>
    <message>
        <source>Not a PS2 disk</source>
        <translation>Keine PS2-Festplatte</translation>
    </message>
    <message>
        <source>Not a PS2 game disc</source>
        <translation>Keine PS2-Spiel-Disc</translation>
    </message>
    <message>
        <source>No disc in the drive</source>
        <translation>Keine Disc im Laufwerk</translation>
    </message>
    <message>
        <source>The console did not answer</source>
        <translation>Die Konsole hat nicht geantwortet</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Read or write error</source>
        <translation>Lese- oder Schreibfehler</translation>
    </message>
    <message>
        <source>%1 printed nothing</source>
        <extracomment>Why a job failed. %1: the tool&apos;s file name, such as &quot;hdl_dump&quot;.</extracomment>
        <translation>%1 hat nichts ausgegeben</translation>
    </message>
    <message>
        <source>%1 did not take the command line</source>
        <extracomment>Why a job failed. %1: the tool&apos;s file name, such as &quot;hdl_dump&quot;.</extracomment>
        <translation>%1 hat die Befehlszeile nicht angenommen</translation>
    </message>
    <message>
        <source>Ended with exit code %1</source>
        <extracomment>Why a job failed. %1: a number.</extracomment>
        <translation>Mit Exit-Code %1 beendet</translation>
    </message>
    <message>
        <source>Verify failed: differs from the image at byte %1</source>
        <extracomment>Why a job failed: the game read back after the install is not the image. %1: the offset of the first byte that differs.</extracomment>
        <translation>Prüfung fehlgeschlagen: weicht bei Byte %1 vom Abbild ab</translation>
    </message>
    <message>
        <source>Verify failed: differs from the original at byte %1</source>
        <extracomment>Why a job failed: the copy read back is not the original read back. %1: the offset of the first byte that differs.</extracomment>
        <translation>Prüfung fehlgeschlagen: weicht bei Byte %1 vom Original ab</translation>
    </message>
    <message>
        <source>no room for the read-back</source>
        <translation>kein Platz zum Zurücklesen</translation>
    </message>
    <message>
        <source>the read-back folder cannot be written</source>
        <translation>der Ordner zum Zurücklesen ist nicht beschreibbar</translation>
    </message>
    <message>
        <source>the original could not be read</source>
        <translation>das Original konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>the image could not be read</source>
        <translation>das Abbild konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>the read-back could not be read</source>
        <translation>das zurückgelesene Spiel konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1 could not be started</source>
        <extracomment>Why a game was not read back. %1: the tool&apos;s file name, such as &quot;hdl_dump&quot;.</extracomment>
        <translation>%1 konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>%1 ended abnormally</source>
        <extracomment>Why a game was not read back. %1: the tool&apos;s file name, such as &quot;hdl_dump&quot;.</extracomment>
        <translation>%1 wurde unerwartet beendet</translation>
    </message>
    <message>
        <source>%1 ended with exit code %2</source>
        <extracomment>Why a game was not read back. %1: the tool&apos;s file name, %2: a number.</extracomment>
        <translation>%1 endete mit dem Exit-Code %2</translation>
    </message>
    <message>
        <source>%1 has no &quot;extract&quot; command</source>
        <extracomment>Why a game was not read back. %1: the tool&apos;s file name; &quot;extract&quot; is its command.</extracomment>
        <translation>%1 hat keinen Befehl „extract“</translation>
    </message>
    <message>
        <source>%1 wrote no file</source>
        <extracomment>Why a game was not read back. %1: the tool&apos;s file name, such as &quot;hdl_dump&quot;.</extracomment>
        <translation>%1 hat keine Datei geschrieben</translation>
    </message>
    <message>
        <source>Error (%1)</source>
        <extracomment>A job&apos;s Result: the job failed. %1 says why, in the tool&apos;s own words where the program has none of its own.</extracomment>
        <translation>Fehler (%1)</translation>
    </message>
    <message>
        <source>Complete (not verified: %1)</source>
        <extracomment>A job&apos;s Result: done, but the game could not be read back. %1 says why.</extracomment>
        <translation>Abgeschlossen (nicht geprüft: %1)</translation>
    </message>
</context>
<context>
    <name>LocalDevices</name>
    <message>
        <source>%1  [%2 GB]</source>
        <extracomment>A disk or drive in a list: %1: its device, %2: its size in gigabytes, such as 40 or .7.</extracomment>
        <translation>%1  [%2 GB]</translation>
    </message>
    <message>
        <source>%1 - Playstation2 Formatted</source>
        <translation>%1 – für PS2 formatiert</translation>
    </message>
    <message>
        <source>%1 - Needs Permission</source>
        <translation>%1 – Berechtigung erforderlich</translation>
    </message>
    <message>
        <source>%1 - Unknown Format</source>
        <translation>%1 – Unbekanntes Format</translation>
    </message>
    <message>
        <source>a file system on it is mounted</source>
        <extracomment>Why a disk is not offered: the system uses it.</extracomment>
        <translation>ein Dateisystem darauf ist eingehängt</translation>
    </message>
    <message>
        <source>it is in use as swap space</source>
        <extracomment>Why a disk is not offered: the system uses it.</extracomment>
        <translation>sie wird als Swap-Bereich verwendet</translation>
    </message>
    <message>
        <source>another device is built on it (a volume group, encryption or RAID)</source>
        <extracomment>Why a disk is not offered: the system uses it.</extracomment>
        <translation>ein anderes Gerät baut darauf auf (eine Volume-Gruppe, Verschlüsselung oder RAID)</translation>
    </message>
    <message>
        <source>the system&apos;s table of mounted file systems cannot be read, so it may be in use</source>
        <extracomment>Why a disk is not offered: the system may use it.</extracomment>
        <translation>die Tabelle der eingehängten Dateisysteme kann nicht gelesen werden, daher wird sie möglicherweise verwendet</translation>
    </message>
    <message>
        <source>needs permission: join group &quot;%1&quot;</source>
        <extracomment>Beside a disk the user may not open. %1: the name of a group of the system&apos;s users.</extracomment>
        <translation>Berechtigung erforderlich: Gruppe „%1“ beitreten</translation>
    </message>
</context>
<context>
    <name>OutputInterpreter</name>
    <message>
        <source>An error has occurred and you must reload hdld_svr.elf on PS2.</source>
        <translation>Ein Fehler ist aufgetreten. Sie müssen hdld_svr.elf auf der PS2 neu laden.</translation>
    </message>
    <message>
        <source>There were no game disks found in any of your optical drives.</source>
        <translation>In keinem Ihrer optischen Laufwerke wurde eine Spiel-Disc gefunden.</translation>
    </message>
    <message>
        <source>The PS2 console could not be found at the IP address entered. Make sure that the console has hdld_svr.elf running and the IP address is configured properly in IPCONFIG.DAT.</source>
        <translation>Die PS2-Konsole wurde unter der eingegebenen IP-Adresse nicht gefunden. Stellen Sie sicher, dass auf der Konsole hdld_svr.elf läuft und die IP-Adresse in IPCONFIG.DAT richtig eingestellt ist.</translation>
    </message>
    <message>
        <source>This drive is not a PlayStation 2 HDD.</source>
        <translation>Dieses Laufwerk ist keine Festplatte der PlayStation 2.</translation>
    </message>
    <message>
        <source>There is either no disc in the drive or a PS2 game was not found on the disc.</source>
        <translation>Entweder liegt keine Disc im Laufwerk, oder auf der Disc wurde kein PS2-Spiel gefunden.</translation>
    </message>
    <message>
        <source>The disc in the selected drive is not a PS2 game disc.</source>
        <translation>Die Disc im ausgewählten Laufwerk ist keine PS2-Spiel-Disc.</translation>
    </message>
    <message>
        <source>The selected image is not a PS2 game disc.</source>
        <translation>Das ausgewählte Abbild ist keine PS2-Spiel-Disc.</translation>
    </message>
    <message>
        <source>Not a PS2 Game</source>
        <extracomment>The title of the message that a disc or image is no PS2 game.</extracomment>
        <translation>Kein PS2-Spiel</translation>
    </message>
    <message>
        <source>The disk you selected is a dual-layer DVD which sometimes causes errors with HDL_Dump while both dumping ISOs and installing games.</source>
        <translation>Die ausgewählte Disc ist eine Dual-Layer-DVD. Solche Discs verursachen bei HDL_Dump manchmal Fehler, sowohl beim Erstellen von ISOs als auch beim Installieren von Spielen.</translation>
    </message>
</context>
<context>
    <name>PingHost</name>
    <message>
        <source>A PS2 console could not be found at IP address: %1<byte value="xd"/>
<byte value="xd"/>
Verify the following:<byte value="xd"/>
<byte value="xd"/>
1. The PS2 console is currently running hdld_svr.elf and it is fully initialized.<byte value="xd"/>
2. The IP address you entered matches the IP address configured in %2</source>
        <extracomment>%1: the address entered, %2: the file on the console&apos;s memory card that holds its address.</extracomment>
        <translation>Unter der IP-Adresse %1 wurde keine PS2-Konsole gefunden.<byte value="xd"/>
<byte value="xd"/>
Prüfen Sie Folgendes:<byte value="xd"/>
<byte value="xd"/>
1. Auf der PS2-Konsole läuft hdld_svr.elf und ist vollständig initialisiert.<byte value="xd"/>
2. Die eingegebene IP-Adresse stimmt mit der in %2 eingestellten IP-Adresse überein.</translation>
    </message>
</context>
<context>
    <name>ProgramArguments</name>
    <message>
        <source>Show this help and end.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version of Gantrel and of the hdl_dump in use, and end.</source>
        <translation>Die Version von Gantrel und des verwendeten hdl_dump anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Installs PlayStation 2 games onto a PS2 hard disk with hdl_dump.</source>
        <translation>Installiert Spiele für die PlayStation 2 mit hdl_dump auf eine PS2-Festplatte.</translation>
    </message>
    <message>
        <source>Disc images to install: one goes to the Install panel, several to the job queue. A Gantrel already running takes them.</source>
        <translation>Zu installierende Disc-Abbilder: Ein einzelnes kommt in den Bereich „Installieren“, mehrere kommen in die Warteschlange. Ein bereits laufendes Gantrel übernimmt sie.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>The saved job queue is damaged: 1 job could not be read and is lost. The file %1 is kept as it was until the queue changes.</source>
        <translation>Die gespeicherte Warteschlange ist beschädigt: 1 Auftrag konnte nicht gelesen werden und ist verloren. Die Datei %1 bleibt unverändert, bis sich die Warteschlange ändert.</translation>
    </message>
    <message>
        <source>The saved job queue is damaged: %1 jobs could not be read and are lost. The file %2 is kept as it was until the queue changes.</source>
        <translation>Die gespeicherte Warteschlange ist beschädigt: %1 Aufträge konnten nicht gelesen werden und sind verloren. Die Datei %2 bleibt unverändert, bis sich die Warteschlange ändert.</translation>
    </message>
    <message>
        <source>The saved job queue could not be read; the queue starts empty. The file %1 is kept as it was until the queue changes.</source>
        <translation>Die gespeicherte Warteschlange konnte nicht gelesen werden; die Warteschlange beginnt leer. Die Datei %1 bleibt unverändert, bis sich die Warteschlange ändert.</translation>
    </message>
    <message>
        <source>Gantrel is already running on %1, but it does not answer.</source>
        <translation>Gantrel läuft bereits mit dem Einstellungsordner %1, antwortet aber nicht.</translation>
    </message>
    <message>
        <source>Gantrel is already running on %1: it was asked to come forward.</source>
        <translation>Gantrel läuft bereits mit dem Einstellungsordner %1: Es wurde aufgefordert, in den Vordergrund zu kommen.</translation>
    </message>
    <message>
        <source>Gantrel is already running on %1: it was handed the files.</source>
        <translation>Gantrel läuft bereits mit dem Einstellungsordner %1: Die Dateien wurden ihm übergeben.</translation>
    </message>
    <message>
        <source>Gantrel cannot keep its settings or its job queue: the folder %1 cannot be made. Changes last until the program ends.</source>
        <translation>Gantrel kann seine Einstellungen und seine Warteschlange nicht speichern: Der Ordner %1 kann nicht angelegt werden. Änderungen gelten nur bis zum Programmende.</translation>
    </message>
</context>
<context>
    <name>TargetFrame</name>
    <message>
        <source>Playstation 2 Device</source>
        <translation>PS2-Gerät</translation>
    </message>
    <message>
        <source>&amp;LAN - Networked PS2</source>
        <translation>&amp;LAN – PS2 im Netzwerk</translation>
    </message>
    <message>
        <source>Locally connected PS2 &amp;HDD</source>
        <translation>Lokal angeschlossene PS2-&amp;Festplatte</translation>
    </message>
    <message>
        <source>  I&amp;P:</source>
        <translation>  I&amp;P:</translation>
    </message>
    <message>
        <source>PS2 disk</source>
        <translation>PS2-Festplatte</translation>
    </message>
    <message>
        <source>&amp;Refresh PS2</source>
        <translation>PS2 &amp;aktualisieren</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Another device or disk image</source>
        <translation>Anderes Gerät oder Festplattenabbild</translation>
    </message>
    <message>
        <source>Sh&amp;utdown PS2</source>
        <translation>PS2 a&amp;usschalten</translation>
    </message>
    <message>
        <source>Disk space used</source>
        <translation>Belegter Speicherplatz</translation>
    </message>
    <message>
        <source>Disk space</source>
        <translation>Speicherplatz</translation>
    </message>
</context>
<context>
    <name>TitleRules</name>
    <message>
        <source>%1 and %2 would both be called &quot;%3&quot; on %4, and the tool cannot tell them apart.</source>
        <extracomment>%1 and %2 name two games (&quot;Job 3&quot;, &quot;job 5&quot;), %3 is a title, %4 the disk or console.</extracomment>
        <translation>%1 und %2 hießen auf %4 beide „%3“, und das Tool kann sie nicht unterscheiden.</translation>
    </message>
    <message>
        <source>%1 and %2 would be called &quot;%3&quot; and &quot;%4&quot; on %5, and the tool, which ignores case, cannot tell them apart.</source>
        <extracomment>%1 and %2 name two games (&quot;Job 3&quot;, &quot;job 5&quot;), %3 and %4 are titles, %5 the disk or console.</extracomment>
        <translation>%1 und %2 hießen auf %5 „%3“ und „%4“, und das Tool, das Groß- und Kleinschreibung nicht beachtet, kann sie nicht unterscheiden.</translation>
    </message>
    <message>
        <source>%1 would be called &quot;%2&quot; on %3, as %4 already is, and the tool cannot tell them apart.</source>
        <extracomment>%1 names a game (&quot;Job 3&quot;), %2 is a title, %3 the disk or console, %4 a game on it.</extracomment>
        <translation>%1 hieße auf %3 „%2“, wie bereits %4, und das Tool kann sie nicht unterscheiden.</translation>
    </message>
    <message>
        <source>%1 would be called &quot;%2&quot; on %3, and %4 is called &quot;%5&quot;: the tool ignores case and cannot tell them apart.</source>
        <extracomment>%1 names a game (&quot;Job 3&quot;), %2 is a title, %3 the disk or console, %4 a game on it and %5 its title.</extracomment>
        <translation>%1 hieße auf %3 „%2“, und %4 heißt „%5“: Das Tool beachtet Groß- und Kleinschreibung nicht und kann sie nicht unterscheiden.</translation>
    </message>
    <message>
        <source>%1 and %2 would both get the partition name %3 on %4, so the tool will not install %2.</source>
        <extracomment>%1 and %2 name two games (&quot;Job 3&quot;, &quot;job 5&quot;), %3 is a partition name, %4 the disk or console.</extracomment>
        <translation>%1 und %2 bekämen auf %4 beide den Partitionsnamen %3, daher installiert das Tool %2 nicht.</translation>
    </message>
    <message>
        <source>%1 and %2 would get the partition names %3 and %4 on %5, and the tool, which ignores case, will not install %2.</source>
        <extracomment>%1 and %2 name two games (&quot;Job 3&quot;, &quot;job 5&quot;), %3 and %4 are partition names, %5 the disk or console.</extracomment>
        <translation>%1 und %2 bekämen auf %5 die Partitionsnamen %3 und %4, und das Tool, das Groß- und Kleinschreibung nicht beachtet, installiert %2 nicht.</translation>
    </message>
    <message>
        <source>%1 would get the partition name %2 on %3, which %4 already has, so the tool will not install %5.</source>
        <extracomment>%1 and %5 name a game (&quot;Job 3&quot;, &quot;job 3&quot;), %2 is a partition name, %3 the disk or console, %4 a game on it.</extracomment>
        <translation>%1 bekäme auf %3 den Partitionsnamen %2, den %4 bereits hat, daher installiert das Tool %5 nicht.</translation>
    </message>
    <message>
        <source>%1 would get the partition name %2 on %3, and %4 has %5: the tool ignores case and will not install %6.</source>
        <extracomment>%1 and %6 name a game (&quot;Job 3&quot;, &quot;job 3&quot;), %2 is a partition name, %3 the disk or console, %4 a game on it and %5 its partition name.</extracomment>
        <translation>%1 bekäme auf %3 den Partitionsnamen %2, und %4 hat %5: Das Tool beachtet Groß- und Kleinschreibung nicht und installiert %6 nicht.</translation>
    </message>
</context>
<context>
    <name>ToolInfo</name>
    <message>
        <source>%1 not found</source>
        <extracomment>%1 is the tool&apos;s file name (hdl_dump).</extracomment>
        <translation>%1 nicht gefunden</translation>
    </message>
    <message>
        <source>%1 (version unknown)</source>
        <extracomment>%1 is the tool&apos;s file name (hdl_dump).</extracomment>
        <translation>%1 (Version unbekannt)</translation>
    </message>
</context>
<context>
    <name>ToolOptionsPage</name>
    <message>
        <source>HDL_Dump settings will not be saved because your Application Data folder has not been properly set.</source>
        <translation>Die HDL_Dump-Einstellungen werden nicht gespeichert, weil Ihr Ordner für Anwendungsdaten nicht richtig festgelegt ist.</translation>
    </message>
    <message>
        <source>HDL_Dump settings could not be saved: %1 could not be written. It is as it was.</source>
        <translation>Die HDL_Dump-Einstellungen konnten nicht gespeichert werden: %1 konnte nicht geschrieben werden. Die Datei ist unverändert.</translation>
    </message>
    <message>
        <source>Please locate your &quot;Application Data&quot; folder. If you feel as if you already selected the correct directory then try running a command with hdl_dump so that the config file gets written.</source>
        <translation>Bitte geben Sie Ihren Ordner für Anwendungsdaten an. Wenn Sie glauben, bereits den richtigen Ordner ausgewählt zu haben, führen Sie einen Befehl mit hdl_dump aus, damit die Konfigurationsdatei geschrieben wird.</translation>
    </message>
    <message>
        <source>Locate %1</source>
        <translation>%1 suchen</translation>
    </message>
    <message>
        <source>The hdl_dump configuration file was not found in the selected directory. If you feel that you selected the correct directory and you still get this error message, try running %1 from the command line so the config file will get written.</source>
        <translation>Die Konfigurationsdatei von hdl_dump wurde im ausgewählten Ordner nicht gefunden. Wenn Sie sicher sind, den richtigen Ordner ausgewählt zu haben, und diese Meldung trotzdem erscheint, führen Sie %1 über die Befehlszeile aus, damit die Konfigurationsdatei geschrieben wird.</translation>
    </message>
    <message>
        <source>HDL_Dump Disk Database</source>
        <translation>HDL_Dump-Disc-Datenbank</translation>
    </message>
</context>
<context>
    <name>ToolProgramRow</name>
    <message>
        <source>There is no such file.</source>
        <translation>Diese Datei gibt es nicht.</translation>
    </message>
    <message>
        <source>Give the whole path of the program.</source>
        <translation>Geben Sie den vollständigen Pfad des Programms an.</translation>
    </message>
    <message>
        <source>This is a folder, not a program.</source>
        <translation>Das ist ein Ordner, kein Programm.</translation>
    </message>
    <message>
        <source>Hidden files (names that begin with a dot) are not run.</source>
        <translation>Versteckte Dateien (Namen, die mit einem Punkt beginnen) werden nicht ausgeführt.</translation>
    </message>
    <message>
        <source>This file is not executable.</source>
        <translation>Diese Datei ist nicht ausführbar.</translation>
    </message>
    <message>
        <source>Not %1: it does not list %1&apos;s commands.</source>
        <extracomment>%1 is the tool&apos;s file name, hdl_dump.</extracomment>
        <translation>Kein %1: Die Datei führt die Befehle von %1 nicht auf.</translation>
    </message>
    <message>
        <source>Not checked: another %1 command is running.</source>
        <translation>Nicht geprüft: Ein anderer %1-Befehl läuft.</translation>
    </message>
    <message>
        <source>Choose the %1 program</source>
        <translation>%1-Programm auswählen</translation>
    </message>
    <message>
        <source>Programs (*.exe)</source>
        <translation>Programme (*.exe)</translation>
    </message>
    <message>
        <source>The %1 program cannot be checked while another command of it runs. Nothing was saved; save again once it has ended.</source>
        <translation>Das Programm %1 kann nicht geprüft werden, solange ein anderer Befehl davon läuft. Es wurde nichts gespeichert; speichern Sie erneut, sobald er beendet ist.</translation>
    </message>
    <message>
        <source>Nothing was saved: %1 cannot be the %2 program. %3

Choose the program again, or empty the field to let Gantrel look for it beside itself and on PATH.</source>
        <extracomment>%1 is the file chosen, %2 the tool&apos;s file name, %3 why the file is not the tool.</extracomment>
        <translation>Nichts gespeichert: %1 kann nicht das Programm %2 sein. %3

Wählen Sie das Programm erneut aus, oder leeren Sie das Feld, damit Gantrel es neben sich selbst und im PATH sucht.</translation>
    </message>
</context>
<context>
    <name>TransferProgress</name>
    <message>
        <source>Current Job - %1%</source>
        <extracomment>%1 is the percentage of the running job done so far.</extracomment>
        <translation>Aktueller Auftrag – %1 %</translation>
    </message>
    <message>
        <source>Overall Completion - %1%</source>
        <extracomment>%1 is the percentage of all the jobs done so far.</extracomment>
        <translation>Gesamtfortschritt – %1 %</translation>
    </message>
    <message>
        <source>Speed: %1</source>
        <extracomment>%1 is the speed as the tool prints it: &quot;3.25 MB/sec&quot;.</extracomment>
        <translation>Geschwindigkeit: %1</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>The status window&apos;s caption.</extracomment>
        <translation>Status</translation>
    </message>
    <message>
        <source>%1% - %2% - Job %3 / %4</source>
        <extracomment>The minimised status window&apos;s caption: %1 is the running job&apos;s percentage, %2 its share of the whole queue in percent, %3 the job&apos;s number and %4 the number of jobs.</extracomment>
        <translation>%1 % – %2 % – Auftrag %3/%4</translation>
    </message>
    <message>
        <source>%1% Complete</source>
        <extracomment>The minimised status window&apos;s caption: %1 is the job&apos;s percentage.</extracomment>
        <translation>%1 % abgeschlossen</translation>
    </message>
</context>
<context>
    <name>VerifyStep</name>
    <message>
        <source>Currently on Job %1 of %2</source>
        <translation>Auftrag %1 von %2</translation>
    </message>
    <message>
        <source>Verifying %1</source>
        <extracomment>In the status window while a game is read back. %1: the game&apos;s title.</extracomment>
        <translation>%1 wird geprüft</translation>
    </message>
    <message>
        <source>&quot;%1&quot; on %2 is the image %3 byte for byte: verified.</source>
        <extracomment>%1: the game&apos;s title, %2: the console&apos;s address or the disk&apos;s device, %3: the image file.</extracomment>
        <translation>„%1“ auf %2 stimmt Byte für Byte mit dem Abbild %3 überein: geprüft.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; on %2 could not be verified against the image %3: %4.</source>
        <extracomment>%1: the game&apos;s title, %2: the console&apos;s address or the disk&apos;s device, %3: the image file, %4: why (the tool&apos;s own words, where it said why).</extracomment>
        <translation>„%1“ auf %2 konnte nicht anhand des Abbilds %3 geprüft werden: %4.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source> About...</source>
        <translation> Über...</translation>
    </message>
    <message>
        <source>Gantrel</source>
        <translation>Gantrel</translation>
    </message>
    <message>
        <source>v1.0</source>
        <translation>v1.0</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Danksagungen</translation>
    </message>
    <message>
        <source>hdl_dump project</source>
        <translation>hdl_dump-Projekt</translation>
    </message>
    <message>
        <source>Opens the hdl_dump project&apos;s page in the web browser.</source>
        <translation>Öffnet die Seite des hdl_dump-Projekts im Webbrowser.</translation>
    </message>
    <message>
        <source>GUI Release Thread</source>
        <translation>GUI-Release-Thread</translation>
    </message>
    <message>
        <source>Opens Gantrel&apos;s documentation in the web browser.</source>
        <translation>Öffnet die Dokumentation von Gantrel im Webbrowser.</translation>
    </message>
    <message>
        <source>https://github.com/gantrel/gantrel/issues</source>
        <translation>https://github.com/gantrel/gantrel/issues</translation>
    </message>
    <message>
        <source>Opens the page of Gantrel&apos;s issues, where faults are reported, in the web browser.</source>
        <translation>Öffnet im Webbrowser die Seite mit den Problemmeldungen zu Gantrel, auf der Fehler gemeldet werden.</translation>
    </message>
    <message>
        <source>The hdl_dump Gantrel uses.</source>
        <translation>Das hdl_dump, das Gantrel verwendet.</translation>
    </message>
    <message>
        <source>hdl_dump</source>
        <translation>hdl_dump</translation>
    </message>
    <message>
        <source>Recommended version of hdld_svr.elf to use.</source>
        <translation>Empfohlene Version von hdld_svr.elf.</translation>
    </message>
    <message>
        <source>hdld_svr v0.8.5</source>
        <translation>hdld_svr v0.8.5</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source> Gantrel v1.0b by quenbry</source>
        <translation> Gantrel v1.0b von quenbry</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>&amp;Installieren</translation>
    </message>
    <message>
        <source>&amp;Browse, Backup, Delete</source>
        <translation>&amp;Durchsuchen, Sichern, Löschen</translation>
    </message>
    <message>
        <source>&amp;Job Queue</source>
        <translation>&amp;Warteschlange</translation>
    </message>
    <message>
        <source>&amp;Settings &amp;&amp; Tools</source>
        <translation>&amp;Einstellungen &amp;&amp; Werkzeuge</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation>&amp;Minimieren</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;View HDL_Dump Activity</source>
        <translation>HDL_Dump-Akti&amp;vität anzeigen</translation>
    </message>
    <message>
        <source>HDL_Dump Activity</source>
        <translation>HDL_Dump-Aktivität</translation>
    </message>
    <message>
        <source>C&amp;ommand:</source>
        <translation>Befe&amp;hl:</translation>
    </message>
    <message>
        <source>Tool output</source>
        <translation>Ausgabe des Tools</translation>
    </message>
</context>
<context>
    <name>frmSettings</name>
    <message>
        <source> Settings &amp; Tools</source>
        <translation> Einstellungen &amp; Werkzeuge</translation>
    </message>
    <message>
        <source>Settings &amp; Tools pages</source>
        <translation>Seiten von Einstellungen &amp; Werkzeuge</translation>
    </message>
    <message>
        <source>&amp;Auto-Throttle</source>
        <translation>Au&amp;tomatische Drosselung</translation>
    </message>
    <message>
        <source>&amp;Enable ASPI</source>
        <translation>ASP&amp;I aktivieren</translation>
    </message>
    <message>
        <source>&amp;Limit to 28bit  (HDD is &lt;= 128GB)</source>
        <translation>Auf 28 Bit &amp;begrenzen  (Festplatte &lt;= 128GB)</translation>
    </message>
    <message>
        <source>Use &amp;Compression</source>
        <translation>Komp&amp;rimierung verwenden</translation>
    </message>
    <message>
        <source>Use To&amp;xicOS Partition Naming</source>
        <translation>To&amp;xicOS-Partitionsnamen verwenden</translation>
    </message>
    <message>
        <source>hdl_dump &amp;program:</source>
        <translation>hdl_dump-&amp;Programm:</translation>
    </message>
    <message>
        <source>found by Gantrel</source>
        <translation>von Gantrel gefunden</translation>
    </message>
    <message>
        <source>The hdl_dump program Gantrel runs; empty: hdl_dump or hdl-dump beside Gantrel, else the first on PATH.</source>
        <translation>Das hdl_dump-Programm, das Gantrel ausführt; leer: hdl_dump oder hdl-dump neben Gantrel, sonst das erste im PATH.</translation>
    </message>
    <message>
        <source>Ch&amp;oose...</source>
        <translation>&amp;Auswählen...</translation>
    </message>
    <message>
        <source>Choose the hdl_dump program</source>
        <translation>hdl_dump-Programm auswählen</translation>
    </message>
    <message>
        <source>Opens a file dialog to choose the hdl_dump program, which is then run once to read its version.</source>
        <translation>Öffnet einen Dateidialog zur Auswahl des hdl_dump-Programms, das dann einmal ausgeführt wird, um seine Version zu lesen.</translation>
    </message>
    <message>
        <source>Target &amp;kbps:</source>
        <translation>Ziel-&amp;kbps:</translation>
    </message>
    <message>
        <source>The rate hdl_dump aims at while it sends a game to the console, in kilobits per second.</source>
        <translation>Die Rate, die hdl_dump anstrebt, während es ein Spiel an die Konsole sendet, in Kilobit pro Sekunde.</translation>
    </message>
    <message>
        <source>&amp;Disc Database File:</source>
        <translation>&amp;Disc-Datenbankdatei:</translation>
    </message>
    <message>
        <source>The list of games hdl_dump knows by their discs (hdl_dump.list); empty: the one beside its settings file.</source>
        <translation>Die Liste der Spiele, die hdl_dump an ihren Discs erkennt (hdl_dump.list); leer: die Liste neben seiner Einstellungsdatei.</translation>
    </message>
    <message>
        <source>&amp;...</source>
        <translation>&amp;...</translation>
    </message>
    <message>
        <source>Choose the Disc Database File</source>
        <translation>Disc-Datenbankdatei auswählen</translation>
    </message>
    <message>
        <source>Opens a file dialog to choose hdl_dump.list.</source>
        <translation>Öffnet einen Dateidialog zur Auswahl von hdl_dump.list.</translation>
    </message>
    <message>
        <source>Turn &amp;off PS2 after all jobs are complete</source>
        <translation>PS2 &amp;ausschalten, wenn alle Aufträge abgeschlossen sind</translation>
    </message>
    <message>
        <source>Shut&amp;down PC when all jobs are complete</source>
        <translation>PC herunter&amp;fahren, wenn alle Aufträge abgeschlossen sind</translation>
    </message>
    <message>
        <source>&amp;Put PC in Standby when all jobs are complete</source>
        <translation>PC in Stand&amp;by versetzen, wenn alle Aufträge abgeschlossen sind</translation>
    </message>
    <message>
        <source>Turn off PS2 when e&amp;xiting this GUI</source>
        <translation>PS2 beim B&amp;eenden dieser Oberfläche ausschalten</translation>
    </message>
    <message>
        <source>&amp;Keep GUI windows on top of other windows</source>
        <translation>Fenster im&amp;mer im Vordergrund halten</translation>
    </message>
    <message>
        <source>Turn off s&amp;ystem tray balloon tips</source>
        <translation>Sprechblasen im Infobereich &amp;deaktivieren</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>&amp;Enable</source>
        <translation>Ak&amp;tivieren</translation>
    </message>
    <message>
        <source>Paints the windows in the colours chosen with Fore and Back.</source>
        <translation>Färbt die Fenster in den mit „Vordergrund“ und „Hintergrund“ gewählten Farben.</translation>
    </message>
    <message>
        <source>&amp;Fore</source>
        <translation>Vo&amp;rdergrund</translation>
    </message>
    <message>
        <source>Chooses the colour of the text.</source>
        <translation>Wählt die Farbe des Textes.</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>Hinter&amp;grund</translation>
    </message>
    <message>
        <source>Chooses the colour of the background.</source>
        <translation>Wählt die Farbe des Hintergrunds.</translation>
    </message>
    <message>
        <source>&amp;Classic font</source>
        <translation>&amp;Klassische Schrift</translation>
    </message>
    <message>
        <source>Draws the windows in Tahoma 8.25 instead of the desktop&apos;s font.</source>
        <translation>Zeichnet die Fenster in Tahoma 8,25 statt in der Schriftart des Desktops.</translation>
    </message>
    <message>
        <source>Game &amp;ISO directory:</source>
        <translation>Ordner für Spiel-&amp;ISOs:</translation>
    </message>
    <message>
        <source>Game ISO directory</source>
        <translation>Ordner für Spiel-ISOs</translation>
    </message>
    <message>
        <source>The folder the dialogs for game images open in.</source>
        <translation>Der Ordner, in dem sich die Dialoge für Spielabbilder öffnen.</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Choose the Game ISO directory</source>
        <translation>Ordner für Spiel-ISOs auswählen</translation>
    </message>
    <message>
        <source>Opens a folder dialog to choose the folder of the game images.</source>
        <translation>Öffnet einen Ordnerdialog zur Auswahl des Ordners mit den Spielabbildern.</translation>
    </message>
    <message>
        <source>&amp;Application Data Path</source>
        <translation>Pfad für A&amp;nwendungsdaten</translation>
    </message>
    <message>
        <source>Application Data Path</source>
        <translation>Pfad für Anwendungsdaten</translation>
    </message>
    <message>
        <source>The folder that holds hdl_dump&apos;s settings file.</source>
        <translation>Der Ordner mit der Einstellungsdatei von hdl_dump.</translation>
    </message>
    <message>
        <source>Choose the Application Data Path</source>
        <translation>Pfad für Anwendungsdaten auswählen</translation>
    </message>
    <message>
        <source>Opens a folder dialog to choose the folder of hdl_dump&apos;s settings file.</source>
        <translation>Öffnet einen Ordnerdialog zur Auswahl des Ordners mit der Einstellungsdatei von hdl_dump.</translation>
    </message>
    <message>
        <source>&amp;Verify each install by reading it back</source>
        <translation>Jede Installation durch Zurücklesen &amp;prüfen</translation>
    </message>
    <message>
        <source>Reads each installed or copied game back with hdl_dump and compares it with its image, byte for byte.</source>
        <translation>Liest jedes installierte oder kopierte Spiel mit hdl_dump zurück und vergleicht es Byte für Byte mit seinem Abbild.</translation>
    </message>
    <message>
        <source>hdl_dump&apos;s folder</source>
        <translation>Ordner von hdl_dump</translation>
    </message>
    <message>
        <source>Read-back folder</source>
        <translation>Ordner zum Zurücklesen</translation>
    </message>
    <message>
        <source>The folder a game is read back into to be compared; it needs room for the largest game.</source>
        <translation>Der Ordner, in den ein Spiel zum Vergleichen zurückgelesen wird; er braucht Platz für das größte Spiel.</translation>
    </message>
    <message>
        <source>Choose the read-back folder</source>
        <translation>Ordner zum Zurücklesen auswählen</translation>
    </message>
    <message>
        <source>Opens a folder dialog to choose the folder games are read back into.</source>
        <translation>Öffnet einen Ordnerdialog zur Auswahl des Ordners, in den Spiele zurückgelesen werden.</translation>
    </message>
    <message>
        <source>&amp;Refresh </source>
        <translation>&amp;Aktualisieren </translation>
    </message>
    <message>
        <source>Disks and console</source>
        <translation>Festplatten und Konsole</translation>
    </message>
    <message>
        <source>The hard disks of this PC and the console in the IP box; Format Drive, Backup TOC and Restore TOC act on the one chosen.</source>
        <translation>Die Festplatten dieses PCs und die Konsole im IP-Feld; „Festplatte formatieren“, „TOC sichern“ und „TOC wiederherstellen“ wirken auf den gewählten Eintrag.</translation>
    </message>
    <message>
        <source>Format a HDD for HDLoader use:</source>
        <translation>Festplatte für HDLoader formatieren:</translation>
    </message>
    <message>
        <source>&amp;Format Drive</source>
        <translation>Festplatte &amp;formatieren</translation>
    </message>
    <message>
        <source>Backup HDD TOC:</source>
        <translation>TOC (Inhaltsverzeichnis) der Festplatte sichern:</translation>
    </message>
    <message>
        <source>&amp;Backup TOC</source>
        <translation>&amp;TOC sichern</translation>
    </message>
    <message>
        <source>Restore HDD TOC:</source>
        <translation>TOC der Festplatte wiederherstellen:</translation>
    </message>
    <message>
        <source>R&amp;estore TOC</source>
        <translation>TOC wi&amp;ederherstellen</translation>
    </message>
    <message>
        <source>&amp;Save and Exit</source>
        <translation>&amp;Speichern und schließen</translation>
    </message>
    <message>
        <source>Exit &amp;without Saving</source>
        <translation>S&amp;chließen ohne Speichern</translation>
    </message>
    <message>
        <source>&amp;Use Defaults</source>
        <translation>Standardwerte &amp;verwenden</translation>
    </message>
</context>
<context>
    <name>frmStatus</name>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Current Job</source>
        <translation>Aktueller Auftrag</translation>
    </message>
    <message>
        <source>The current job&apos;s percentage.</source>
        <translation>Fortschritt des aktuellen Auftrags in Prozent.</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>The time the current job has left.</source>
        <translation>Die verbleibende Zeit des aktuellen Auftrags.</translation>
    </message>
    <message>
        <source>Overall Completion</source>
        <translation>Gesamtfortschritt</translation>
    </message>
    <message>
        <source>The percentage of the whole run.</source>
        <translation>Fortschritt des gesamten Durchlaufs in Prozent.</translation>
    </message>
    <message>
        <source>Currently on Job X of X</source>
        <translation>Auftrag X von X</translation>
    </message>
    <message>
        <source>Which job of how many is running.</source>
        <translation>Welcher Auftrag von wie vielen gerade läuft.</translation>
    </message>
    <message>
        <source>The running job&apos;s command line, or the game being installed.</source>
        <translation>Die Befehlszeile des laufenden Auftrags oder das Spiel, das gerade installiert wird.</translation>
    </message>
    <message>
        <source>&amp;Verify installs</source>
        <translation>Installationen &amp;prüfen</translation>
    </message>
    <message>
        <source>Reads each install of this run back and compares it with its image.</source>
        <translation>Liest jede Installation dieses Durchlaufs zurück und vergleicht sie mit ihrem Abbild.</translation>
    </message>
    <message>
        <source>  When all jobs are complete:</source>
        <translation>  Wenn alle Aufträge abgeschlossen sind:</translation>
    </message>
    <message>
        <source>Shutdown &amp;PS2</source>
        <translation>PS2 a&amp;usschalten</translation>
    </message>
    <message>
        <source>Turns the PS2 off at the end of the run.</source>
        <translation>Schaltet die PS2 am Ende des Durchlaufs aus.</translation>
    </message>
    <message>
        <source>Shut&amp;down PC</source>
        <translation>PC &amp;herunterfahren</translation>
    </message>
    <message>
        <source>Shuts this PC down at the end of the run.</source>
        <translation>Fährt diesen PC am Ende des Durchlaufs herunter.</translation>
    </message>
    <message>
        <source>Stand&amp;by PC</source>
        <translation>PC in Stand&amp;by</translation>
    </message>
    <message>
        <source>Puts this PC in standby at the end of the run.</source>
        <translation>Versetzt diesen PC am Ende des Durchlaufs in den Standby.</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Stops the run: the tool removes what it had begun.</source>
        <translation>Bricht den Durchlauf ab: Das Tool entfernt, was es begonnen hatte.</translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation>&amp;Minimieren</translation>
    </message>
    <message>
        <source>Speed: n/a</source>
        <translation>Geschwindigkeit: k. A.</translation>
    </message>
    <message>
        <source>The transfer speed.</source>
        <translation>Die Übertragungsgeschwindigkeit.</translation>
    </message>
    <message>
        <source>The console has not answered for a minute.</source>
        <translation>Die Konsole antwortet seit einer Minute nicht.</translation>
    </message>
    <message>
        <source>&amp;Keep waiting</source>
        <translation>&amp;Weiter warten</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>A&amp;nhalten</translation>
    </message>
    <message>
        <source>&amp;End Now</source>
        <translation>&amp;Sofort beenden</translation>
    </message>
</context>
<context>
    <name>gantrel::AboutWindow</name>
    <message>
        <source>In use: %1</source>
        <translation>Verwendet: %1</translation>
    </message>
    <message>
        <source>Its version is read once the command running now has ended.</source>
        <translation>Die Version wird gelesen, sobald der laufende Befehl beendet ist.</translation>
    </message>
    <message>
        <source>Thanks to everyone who contributed ideas and reported faults along the way. Special thanks to Mira for her help with debugging, and to Tomasz for answering my questions.</source>
        <translation>Danke an alle, die unterwegs Ideen beigesteuert und Fehler gemeldet haben. Besonderer Dank geht an Mira für ihre Hilfe bei der Fehlersuche und an Tomasz für die Antworten auf meine Fragen.</translation>
    </message>
</context>
<context>
    <name>gantrel::ActivityView</name>
    <message>
        <source>(its usage text could not be read)</source>
        <translation>(der Hilfetext konnte nicht gelesen werden)</translation>
    </message>
    <message>
        <source>Using %1
%2</source>
        <extracomment>%1 is the tool&apos;s path, %2 the version it reports, on a line of its own.</extracomment>
        <translation>Verwendet wird %1
%2</translation>
    </message>
</context>
<context>
    <name>gantrel::CompatFlagsMenu</name>
    <message>
        <source>1: Slow HDD Access</source>
        <extracomment>The HD Loader compatibility flags, by their number (the number stays in front).</extracomment>
        <translation>1: Langsamer Festplattenzugriff</translation>
    </message>
    <message>
        <source>2: No DVD9 Support</source>
        <translation>2: Keine DVD9-Unterstützung</translation>
    </message>
    <message>
        <source>3: Kill HD Loader</source>
        <translation>3: HD Loader beenden</translation>
    </message>
    <message>
        <source>4: Date/time fix 2</source>
        <translation>4: Datum/Uhrzeit-Korrektur 2</translation>
    </message>
    <message>
        <source>5: Date/time fix 3</source>
        <translation>5: Datum/Uhrzeit-Korrektur 3</translation>
    </message>
    <message>
        <source>6: No Network Support</source>
        <translation>6: Keine Netzwerkunterstützung</translation>
    </message>
    <message>
        <source>7: Disable CzC Patch</source>
        <translation>7: CzC-Patch deaktivieren</translation>
    </message>
    <message>
        <source>8: Soul Calibur 2 / Suikoden V</source>
        <translation>8: Soul Calibur 2 / Suikoden V</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>gantrel::FileOpener</name>
    <message>
        <source>This is no disc image Gantrel can open:</source>
        <translation>Dies ist kein Disc-Abbild, das Gantrel öffnen kann:</translation>
    </message>
    <message>
        <source>These are no disc images Gantrel can open:</source>
        <translation>Dies sind keine Disc-Abbilder, die Gantrel öffnen kann:</translation>
    </message>
</context>
<context>
    <name>gantrel::GameListModel</name>
    <message>
        <source>Game Title</source>
        <translation>Spieltitel</translation>
    </message>
    <message>
        <source>Startup</source>
        <extracomment>Column title: the game&apos;s startup file, such as SLUS_200.62.</extracomment>
        <translation>Startdatei</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Type</source>
        <extracomment>Column title: the game&apos;s media type, CD or DVD.</extracomment>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Flags</source>
        <extracomment>Column title: the game&apos;s compatibility flags.</extracomment>
        <translation>Optionen</translation>
    </message>
</context>
<context>
    <name>gantrel::GameListPanel</name>
    <message>
        <source>ISO Files</source>
        <translation>ISO-Dateien</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>rename &quot;%1&quot; to &quot;%2&quot;</source>
        <extracomment>Completes &quot;hdl_dump could not ...: &lt;the tool&apos;s words&gt;&quot;. %1: the old title, %2: the new one.</extracomment>
        <translation>Umbenennen von „%1“ in „%2“</translation>
    </message>
    <message>
        <source>The disk does not list &quot;%1&quot; after the rename.</source>
        <translation>Die Festplatte führt „%1“ nach dem Umbenennen nicht auf.</translation>
    </message>
    <message>
        <source>This command does not support multiple games.</source>
        <translation>Dieser Befehl unterstützt nicht mehrere Spiele.</translation>
    </message>
    <message>
        <source>Job added to job queue</source>
        <translation>Auftrag zur Warteschlange hinzugefügt</translation>
    </message>
    <message>
        <source>Choose the image to compare &quot;%1&quot; with</source>
        <translation>Abbild zum Vergleich mit „%1“ auswählen</translation>
    </message>
    <message>
        <source>Please enter the IP address of the PS2 console to copy the selected game to.</source>
        <translation>Bitte geben Sie die IP-Adresse der PS2-Konsole ein, auf die das ausgewählte Spiel kopiert werden soll.</translation>
    </message>
    <message>
        <source>Destination IP Address</source>
        <translation>Ziel-IP-Adresse</translation>
    </message>
    <message>
        <source>The address you entered matches the source PS2 address. Try again.</source>
        <translation>Die eingegebene Adresse ist die Adresse der Quell-PS2. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Are you sure you would like to permanently delete the following game(s)?</source>
        <translation>Möchten Sie Folgendes wirklich endgültig löschen?</translation>
    </message>
    <message>
        <source>delete &quot;%1&quot;</source>
        <extracomment>Completes &quot;hdl_dump could not ...: &lt;the tool&apos;s words&gt;&quot;. %1: the game&apos;s title.</extracomment>
        <translation>Löschen von „%1“</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is still on the disk after the delete.</source>
        <translation>„%1“ ist nach dem Löschen immer noch auf der Festplatte.</translation>
    </message>
    <message>
        <source>%1 deleted from HDD</source>
        <translation>%1 von der Festplatte gelöscht</translation>
    </message>
</context>
<context>
    <name>gantrel::InstallPanel</name>
    <message>
        <source>ISO Files (*.iso)</source>
        <translation>ISO-Dateien (*.iso)</translation>
    </message>
    <message>
        <source>CUE Files (*.cue)</source>
        <translation>CUE-Dateien (*.cue)</translation>
    </message>
    <message>
        <source>Nero Burning Image (*.nrg)</source>
        <translation>Nero-Abbild (*.nrg)</translation>
    </message>
    <message>
        <source>RecordNow! Global Image (*.gi)</source>
        <translation>RecordNow!-Global-Image (*.gi)</translation>
    </message>
    <message>
        <source>Sony CD/DVD Generator&apos;s Intermediate (*.iml)</source>
        <translation>Sony CD/DVD Generator Intermediate (*.iml)</translation>
    </message>
    <message>
        <source>Add a Folder of Images to the Job Queue...</source>
        <translation>Ordner mit Abbildern zur Warteschlange hinzufügen...</translation>
    </message>
    <message>
        <source>The tool keeps the first %1 bytes of a title.</source>
        <translation>Das Tool übernimmt nur die ersten %1 Bytes eines Titels.</translation>
    </message>
    <message>
        <source>The tool keeps the first %1 bytes of a title: &quot;%2&quot; will be cut, and the game will be called &quot;%3&quot;.</source>
        <translation>Das Tool übernimmt nur die ersten %1 Bytes eines Titels: „%2“ wird gekürzt, das Spiel heißt dann „%3“.</translation>
    </message>
    <message>
        <source>Add the images of a folder to the job queue</source>
        <translation>Abbilder eines Ordners zur Warteschlange hinzufügen</translation>
    </message>
    <message>
        <source>Please select an ISO to install.</source>
        <translation>Bitte wählen Sie eine ISO-Datei zum Installieren aus.</translation>
    </message>
    <message>
        <source>Please select an optical drive with a PS2 game cd\dvd in it.</source>
        <translation>Bitte wählen Sie ein optisches Laufwerk, in dem eine PS2-Spiel-CD/-DVD liegt.</translation>
    </message>
    <message>
        <source>Please enter a name for the game to be added.</source>
        <translation>Bitte geben Sie einen Namen für das hinzuzufügende Spiel ein.</translation>
    </message>
    <message>
        <source>Installing %1</source>
        <translation>%1 wird installiert</translation>
    </message>
    <message>
        <source>Currently on Job 1 of 1</source>
        <translation>Auftrag 1 von 1</translation>
    </message>
    <message>
        <source>Installation of %1 complete!</source>
        <translation>Installation von %1 abgeschlossen!</translation>
    </message>
    <message>
        <source>Job added to job queue</source>
        <translation>Auftrag zur Warteschlange hinzugefügt</translation>
    </message>
    <message>
        <source>Please enter a name for the game.</source>
        <translation>Bitte geben Sie einen Namen für das Spiel ein.</translation>
    </message>
</context>
<context>
    <name>gantrel::JobList</name>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>The column of a job&apos;s game name.</extracomment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Startup</source>
        <extracomment>The column of a game&apos;s startup file (SLUS_123.45).</extracomment>
        <translation>Startdatei</translation>
    </message>
    <message>
        <source>Type</source>
        <extracomment>The column of a game&apos;s media type (CD-ROM, DVD-ROM).</extracomment>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Flags</source>
        <extracomment>The column of a game&apos;s compatibility flags.</extracomment>
        <translation>Optionen</translation>
    </message>
</context>
<context>
    <name>gantrel::JobQueuePanel</name>
    <message>
        <source>1 job of the queue has not been completed. Clear the job queue anyway? They cannot be brought back.</source>
        <translation>1 Auftrag der Warteschlange wurde nicht abgeschlossen. Die Warteschlange trotzdem leeren? Der Auftrag lässt sich nicht wiederherstellen.</translation>
    </message>
    <message>
        <source>%1 jobs of the queue have not been completed. Clear the job queue anyway? They cannot be brought back.</source>
        <translation>%1 Aufträge der Warteschlange wurden nicht abgeschlossen. Die Warteschlange trotzdem leeren? Die Aufträge lassen sich nicht wiederherstellen.</translation>
    </message>
    <message>
        <source>Make changes and click OK to save.</source>
        <translation>Nehmen Sie Ihre Änderungen vor und klicken Sie auf OK, um sie zu speichern.</translation>
    </message>
    <message>
        <source>Edit command</source>
        <translation>Befehl bearbeiten</translation>
    </message>
</context>
<context>
    <name>gantrel::JobRunner</name>
    <message>
        <source>%1 complete</source>
        <extracomment>Jobs of a run of the queue, in &quot;4 jobs: 3 complete, 1 failed&quot;.</extracomment>
        <translation>%1 abgeschlossen</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>%1 fehlgeschlagen</translation>
    </message>
    <message>
        <source>%1 aborted</source>
        <translation>%1 abgebrochen</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the parts of &quot;4 jobs: 3 complete, 1 failed&quot;.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>1 job: %1</source>
        <translation>1 Auftrag: %1</translation>
    </message>
    <message>
        <source>%1 jobs: %2</source>
        <translation>%1 Aufträge: %2</translation>
    </message>
    <message>
        <source>job %1</source>
        <extracomment>Names a job of the queue in the sentence that tells of a clash of titles.</extracomment>
        <translation>Auftrag %1</translation>
    </message>
    <message>
        <source>Some jobs would clash on the disk:</source>
        <translation>Einige Aufträge würden auf der Festplatte kollidieren:</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <extracomment>After the first ten clashes of titles: the number of those not listed.</extracomment>
        <translation>... und %1 weitere.</translation>
    </message>
    <message>
        <source>Start the job queue anyway?</source>
        <translation>Warteschlange trotzdem starten?</translation>
    </message>
    <message>
        <source>Currently on Job %1 of %2</source>
        <translation>Auftrag %1 von %2</translation>
    </message>
</context>
<context>
    <name>gantrel::MainWindow</name>
    <message>
        <source>Settings &amp;&amp; Tools</source>
        <translation>Einstellungen &amp;&amp; Werkzeuge</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Show Status Window</source>
        <translation>Statusfenster anzeigen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Maximize</source>
        <extracomment>The tray menu&apos;s entry that shows the hidden main window again.</extracomment>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>A transfer is running. Exit anyway? %1 is stopped the way Ctrl+C stops it, and the game it is writing is removed.</source>
        <translation>Eine Übertragung läuft. Trotzdem beenden? %1 wird wie mit Strg+C angehalten, und das Spiel, das gerade geschrieben wird, wird entfernt.</translation>
    </message>
</context>
<context>
    <name>gantrel::SettingsWindow</name>
    <message>
        <source>&amp;HDL_Dump</source>
        <translation>&amp;HDL_Dump</translation>
    </message>
    <message>
        <source>&amp;GUI</source>
        <translation>&amp;Oberfläche</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all of your settings to default for both hdl_dump and the GUI?</source>
        <translation>Möchten Sie wirklich alle Einstellungen für hdl_dump und die Oberfläche auf die Standardwerte zurücksetzen?</translation>
    </message>
</context>
<context>
    <name>gantrel::StatusWindow</name>
    <message>
        <source>Current Job</source>
        <translation>Aktueller Auftrag</translation>
    </message>
    <message>
        <source>Overall Completion</source>
        <translation>Gesamtfortschritt</translation>
    </message>
    <message>
        <source>Stopping %1: it ends at its next step and removes what it had begun.</source>
        <translation>%1 wird angehalten: Es endet beim nächsten Schritt und entfernt, was es begonnen hatte.</translation>
    </message>
    <message>
        <source>%1 has not stopped yet. End Now ends it at once, which can leave a half-written game on the disk.</source>
        <translation>%1 wurde noch nicht angehalten. „Sofort beenden“ beendet es sofort, wodurch ein halb geschriebenes Spiel auf der Festplatte zurückbleiben kann.</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>The status window&apos;s caption before the first progress report.</extracomment>
        <translation>Status</translation>
    </message>
    <message>
        <source>Time remaining n/a</source>
        <extracomment>No figure yet: &quot;n/a&quot; stands for &quot;not available&quot;.</extracomment>
        <translation>Verbleibende Zeit: k. A.</translation>
    </message>
    <message>
        <source>Speed: n/a</source>
        <extracomment>No figure yet: &quot;n/a&quot; stands for &quot;not available&quot;.</extracomment>
        <translation>Geschwindigkeit: k. A.</translation>
    </message>
</context>
<context>
    <name>gantrel::TargetPanel</name>
    <message>
        <source>&amp;Refresh PS2</source>
        <translation>PS2 &amp;aktualisieren</translation>
    </message>
    <message>
        <source>&amp;Refresh HDD</source>
        <translation>Festplatte &amp;aktualisieren</translation>
    </message>
    <message>
        <source>No PS2 formatted HDD&apos;s were found on your system.</source>
        <translation>Auf Ihrem System wurden keine für PS2 formatierten Festplatten gefunden.</translation>
    </message>
    <message>
        <source>Name the PS2 disk yourself: a device such as /dev/sdc, or a disk image?</source>
        <translation>Möchten Sie die PS2-Festplatte selbst angeben, als Gerät wie /dev/sdc oder als Festplattenabbild?</translation>
    </message>
    <message>
        <source>PS2 disk or disk image</source>
        <translation>PS2-Festplatte oder Festplattenabbild</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>No hard-drive selected.</source>
        <translation>Keine Festplatte ausgewählt.</translation>
    </message>
    <message>
        <source>Please enter the IP address of your PlayStation2.</source>
        <translation>Bitte geben Sie die IP-Adresse Ihrer PlayStation 2 ein.</translation>
    </message>
    <message>
        <source>%1 could not read %2: it lists a disk of 0 MB. The disk may have been removed or may not be connected any more.</source>
        <extracomment>%1: the tool&apos;s file name, such as hdl_dump, %2: the disk&apos;s device.</extracomment>
        <translation>%1 konnte %2 nicht lesen: Es meldet eine Festplatte mit 0 MB. Die Festplatte wurde möglicherweise entfernt oder ist nicht mehr angeschlossen.</translation>
    </message>
    <message>
        <source>read %1</source>
        <extracomment>Completes &quot;hdl_dump could not ...: &lt;the tool&apos;s words&gt;&quot;. %1: the disk&apos;s device or the console&apos;s address.</extracomment>
        <translation>Lesen von %1</translation>
    </message>
    <message>
        <source>To open it, join the group &quot;%1&quot; that owns it, then log in again.</source>
        <extracomment>%1: the name of a group of the system&apos;s users, such as &quot;disk&quot;.</extracomment>
        <translation>Um sie zu öffnen, treten Sie der Gruppe „%1“ bei, der sie gehört, und melden Sie sich dann neu an.</translation>
    </message>
</context>
<context>
    <name>gantrel::ToolGateway</name>
    <message>
        <source>Unexpected error.</source>
        <translation>Unerwarteter Fehler.</translation>
    </message>
    <message>
        <source>The %1 in use has no &quot;%2&quot; command, so this cannot be done with it.</source>
        <extracomment>%1 is the tool&apos;s name and version (&quot;hdl_dump 0.9.2&quot;), %2 one of its commands.</extracomment>
        <translation>Das verwendete %1 hat keinen Befehl „%2“, daher ist dies damit nicht möglich.</translation>
    </message>
    <message>
        <source>An unknown error has occurred. Please try restarting the program and make sure to close %1 by pressing CTRL+ALT+DEL.</source>
        <extracomment>%1 is the tool&apos;s file name.</extracomment>
        <translation>Ein unbekannter Fehler ist aufgetreten. Bitte starten Sie das Programm neu und beenden Sie %1 unbedingt über Strg+Alt+Entf.</translation>
    </message>
</context>
</TS>
