<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>BatchAdd</name>
    <message>
        <source>not a PS2 game disc</source>
        <extracomment>Why an image was not added, shown in brackets after its path.</extracomment>
        <translation>no es un disco de juego de PS2</translation>
    </message>
    <message>
        <source>no answer within %1 seconds</source>
        <extracomment>Why an image was not added, shown in brackets after its path.</extracomment>
        <translation>sin respuesta en %1 segundos</translation>
    </message>
    <message>
        <source>the tool gave no answer</source>
        <extracomment>Why an image was not added, shown in brackets after its path.</extracomment>
        <translation>la herramienta no respondió</translation>
    </message>
    <message>
        <source>This file was not added to the job queue:</source>
        <translation>Este archivo no se añadió a la cola de trabajos:</translation>
    </message>
    <message>
        <source>These files were not added to the job queue:</source>
        <translation>Estos archivos no se añadieron a la cola de trabajos:</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... y %1 más.</translation>
    </message>
    <message>
        <source>Reading the images...</source>
        <translation>Leyendo las imágenes...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Reading %1 of %2: %3</source>
        <translation>Leyendo %1 de %2: %3</translation>
    </message>
    <message>
        <source>Job added to job queue</source>
        <translation>Trabajo añadido a la cola de trabajos</translation>
    </message>
    <message>
        <source>%1 jobs added to job queue</source>
        <translation>%1 trabajos añadidos a la cola de trabajos</translation>
    </message>
</context>
<context>
    <name>BrowseFrame</name>
    <message>
        <source>Browse, Backup, and Delete - 0 Games</source>
        <translation>Explorar, copia de seguridad y eliminar - 0 juegos</translation>
    </message>
    <message>
        <source>Games on the disk</source>
        <translation>Juegos del disco</translation>
    </message>
    <message>
        <source>Copy to H&amp;DD</source>
        <translation>Copiar al &amp;HDD</translation>
    </message>
    <message>
        <source>Copy to PS&amp;2</source>
        <translation>C&amp;opiar a PS2</translation>
    </message>
    <message>
        <source>Copy to P&amp;C</source>
        <translation>Copia&amp;r al PC</translation>
    </message>
    <message>
        <source>D&amp;elete</source>
        <translation>Elimi&amp;nar</translation>
    </message>
    <message>
        <source>Veri&amp;fy against image...</source>
        <translation>Verificar con &amp;una imagen...</translation>
    </message>
    <message>
        <source>Reads the selected game back from the disk and compares it with an image file, byte for byte.</source>
        <translation>Vuelve a leer del disco el juego seleccionado y lo compara byte a byte con un archivo de imagen.</translation>
    </message>
</context>
<context>
    <name>CommandResult</name>
    <message>
        <source>it ended abnormally.</source>
        <extracomment>Why the tool failed, after &quot;hdl_dump could not read hdd1: &quot;.</extracomment>
        <translation>terminó de forma anómala.</translation>
    </message>
    <message>
        <source>it printed nothing and ended with exit code %1.</source>
        <extracomment>Why the tool failed, after &quot;hdl_dump could not read hdd1: &quot;.</extracomment>
        <translation>no mostró nada y terminó con el código de salida %1.</translation>
    </message>
    <message>
        <source>%1 could not %2: %3</source>
        <extracomment>%1 is the tool&apos;s file name, %2 what it could not do (&quot;read hdd1:&quot;, &quot;delete &quot;Ico&quot;&quot;), %3 the tool&apos;s own last words or why it failed.</extracomment>
        <translation>%1 no pudo %2: %3</translation>
    </message>
</context>
<context>
    <name>CommonMessages</name>
    <message>
        <source>Browse, Backup, and Delete - 1 Game</source>
        <translation>Explorar, copia de seguridad y eliminar - 1 juego</translation>
    </message>
    <message>
        <source>Browse, Backup, and Delete - %1 Games</source>
        <translation>Explorar, copia de seguridad y eliminar - %1 juegos</translation>
    </message>
    <message>
        <source>The PS2 console at %1 does not answer: %2 waited %3 seconds and was stopped. Make sure that the console is running hdld_svr.elf and try again.</source>
        <extracomment>%1 is the console&apos;s address, %2 the tool&apos;s file name, %3 a number of seconds.</extracomment>
        <translation>La consola PS2 en %1 no responde: %2 esperó %3 segundos y se detuvo. Asegúrese de que la consola está ejecutando hdld_svr.elf e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>%1 gave no answer about %2 for %3 seconds and was stopped.</source>
        <extracomment>%1 is the tool&apos;s file name, %2 the disk, drive or image it was asked about, %3 a number of seconds.</extracomment>
        <translation>%1 no respondió sobre %2 durante %3 segundos y se detuvo.</translation>
    </message>
    <message>
        <source>The hdl_dump program chosen in Settings &amp; Tools was not found: %1

Choose it again on the HDL_Dump tab, or empty the choice to let Gantrel look for it beside itself and on PATH.</source>
        <translation>No se encontró el programa hdl_dump elegido en Configuración y herramientas: %1

Vuelva a elegirlo en la pestaña HDL_Dump, o deje la elección vacía para que Gantrel lo busque en su propia carpeta y en el PATH.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Two of the file names the tool is looked for under: &quot;hdl_dump and hdl-dump&quot;.</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1 was not found. Gantrel looked for %2 in its own folder (%3) and on PATH.

hdl_dump comes from https://github.com/ps2homebrew/hdl-dump. Put it in one of those places under one of those names, or choose the program on the HDL_Dump tab of Settings &amp; Tools, and try again.</source>
        <extracomment>%1 is the tool&apos;s file name, %2 the names it was looked for under, %3 the program&apos;s folder.</extracomment>
        <translation>No se encontró %1. Gantrel buscó %2 en su propia carpeta (%3) y en el PATH.

hdl_dump se obtiene en https://github.com/ps2homebrew/hdl-dump. Colóquelo en uno de esos lugares con uno de esos nombres, o elija el programa en la pestaña HDL_Dump de Configuración y herramientas, e inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>DeviceListing</name>
    <message>
        <source>%1 - Playstation2 Formatted</source>
        <extracomment>%1 is a disk&apos;s entry in the Tools tab&apos;s disk list: &quot;hdd1: [465.8 GB]&quot;.</extracomment>
        <translation>%1 - Formato PlayStation 2</translation>
    </message>
    <message>
        <source>%1 - Unknown Format</source>
        <extracomment>%1 is a disk&apos;s entry in the Tools tab&apos;s disk list: &quot;hdd1: [465.8 GB]&quot;.</extracomment>
        <translation>%1 - Formato desconocido</translation>
    </message>
</context>
<context>
    <name>DiskToolsPage</name>
    <message>
        <source>HDLoader TOC File (*.bak)</source>
        <translation>Archivo TOC de HDLoader (*.bak)</translation>
    </message>
    <message>
        <source>ARE YOU SURE YOU WANT TO FORMAT THIS HARD DRIVE?

%1

ALL EXISTING DATA ON THIS DRIVE WILL BE LOST</source>
        <translation>¿SEGURO QUE DESEA FORMATEAR ESTE DISCO DURO?

%1

SE PERDERÁN TODOS LOS DATOS DE ESTE DISCO</translation>
    </message>
    <message>
        <source>ARE YOU 100% SURE?</source>
        <translation>¿ESTÁ 100% SEGURO?</translation>
    </message>
    <message>
        <source>%1 was not formatted: %2. A disk the system uses is never formatted.</source>
        <extracomment>%2 says what the system uses the disk for.</extracomment>
        <translation>%1 no se formateó: %2. Nunca se formatea un disco que el sistema está usando.</translation>
    </message>
    <message>
        <source>%1 has been formatted for HDLoader</source>
        <translation>%1 se ha formateado para HDLoader</translation>
    </message>
    <message>
        <source>format %1</source>
        <extracomment>Completes &quot;hdl_dump could not ...: &lt;the tool&apos;s reason&gt;&quot;.</extracomment>
        <translation>formatear %1</translation>
    </message>
    <message>
        <source>Could not replace %1: the file cannot be moved.</source>
        <translation>No se pudo reemplazar %1: el archivo no se puede mover.</translation>
    </message>
    <message>
        <source>The table of contents of %1 has been backed up to %2.</source>
        <translation>Se ha guardado una copia de seguridad de la tabla de contenido (TOC) de %1 en %2.</translation>
    </message>
    <message>
        <source>back up the table of contents of %1</source>
        <extracomment>Completes &quot;hdl_dump could not ...: &lt;the tool&apos;s reason&gt;&quot;.</extracomment>
        <translation>hacer una copia de seguridad de la tabla de contenido de %1</translation>
    </message>
    <message>
        <source>The table of contents of %1 was not backed up: hdl_dump wrote no file to %2.</source>
        <translation>No se hizo la copia de seguridad de la tabla de contenido de %1: hdl_dump no escribió ningún archivo en %2.</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>The table of contents of
%1
will be replaced by the backup
%2
written %3.

Are you sure you want to do this?</source>
        <extracomment>%1 is the disk, %2 the backup file, %3 the date and time it was written.</extracomment>
        <translation>La tabla de contenido de
%1
se reemplazará por la copia de seguridad
%2
escrita el %3.

¿Seguro que desea hacerlo?</translation>
    </message>
    <message>
        <source>The table of contents of %1 has been restored from %2.</source>
        <translation>Se ha restaurado la tabla de contenido de %1 desde %2.</translation>
    </message>
    <message>
        <source>restore the table of contents of %1</source>
        <extracomment>Completes &quot;hdl_dump could not ...: &lt;the tool&apos;s reason&gt;&quot;.</extracomment>
        <translation>restaurar la tabla de contenido de %1</translation>
    </message>
</context>
<context>
    <name>GameTable</name>
    <message>
        <source>%1GB Total - %2GB Used - %3GB Available</source>
        <extracomment>The disk&apos;s space in gigabytes, each figure as &quot;0.00&quot;.</extracomment>
        <translation>%1GB en total - %2GB usados - %3GB libres</translation>
    </message>
</context>
<context>
    <name>GameVerifier</name>
    <message>
        <source>Verifying %1</source>
        <extracomment>In the status window while a game is read back. %1: the game&apos;s title.</extracomment>
        <translation>Verificando %1</translation>
    </message>
    <message>
        <source>Verifying %1 (reading the original on %2)</source>
        <extracomment>In the status window while the original of a copy is read back. %1: the game&apos;s title, %2: the console&apos;s address or the disk&apos;s device it is copied from.</extracomment>
        <translation>Verificando %1 (leyendo el original en %2)</translation>
    </message>
    <message>
        <source>The install of &quot;%1&quot; on %2 did not arrive whole: read back, it differs from the image %3 at byte %4 (counted from 0).</source>
        <extracomment>%1: the game&apos;s title, %2: the console&apos;s address or the disk&apos;s device, %3: the image file, %4: the offset of the first byte that differs.</extracomment>
        <translation>La instalación de &quot;%1&quot; en %2 no llegó completa: al releerla, difiere de la imagen %3 en el byte %4 (contando desde 0).</translation>
    </message>
    <message>
        <source>The copy of &quot;%1&quot; on %2 did not arrive whole: read back, it differs from the game on %3 at byte %4 (counted from 0).</source>
        <extracomment>%1: the game&apos;s title, %2: the console&apos;s address or the disk&apos;s device, %3: the console or disk copied from, %4: the offset of the first byte that differs.</extracomment>
        <translation>La copia de &quot;%1&quot; en %2 no llegó completa: al releerla, difiere del juego en %3 en el byte %4 (contando desde 0).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; on %2 is not the image %3: read back, it differs from it at byte %4 (counted from 0).</source>
        <extracomment>%1: the game&apos;s title, %2: the console&apos;s address or the disk&apos;s device, %3: the image file, %4: the offset of the first byte that differs.</extracomment>
        <translation>&quot;%1&quot; en %2 no es la imagen %3: al releerlo, difiere de ella en el byte %4 (contando desde 0).</translation>
    </message>
    <message>
        <source>The game read back holds %1 bytes, the original %2.</source>
        <extracomment>%1, %2: numbers of bytes.</extracomment>
        <translation>El juego releído tiene %1 bytes; el original, %2.</translation>
    </message>
    <message>
        <source>The game read back holds %1 bytes, the image %2.</source>
        <translation>El juego releído tiene %1 bytes; la imagen, %2.</translation>
    </message>
    <message>
        <source>Delete it and install it again from the image.</source>
        <translation>Elimínelo y vuelva a instalarlo desde la imagen.</translation>
    </message>
    <message>
        <source>Delete the copy and copy the game again.</source>
        <translation>Elimine la copia y vuelva a copiar el juego.</translation>
    </message>
</context>
<context>
    <name>GuiOptionsPage</name>
    <message>
        <source>Select PS2 Game ISO directory</source>
        <translation>Seleccione la carpeta de ISO de juegos de PS2</translation>
    </message>
    <message>
        <source>Select the folder games are read back into</source>
        <translation>Seleccione la carpeta en la que se releen los juegos</translation>
    </message>
</context>
<context>
    <name>InstallCommand</name>
    <message>
        <source>%1 reports %2 installed, but it could not be checked on the disk: %3.</source>
        <extracomment>%1 is the tool&apos;s file name, %2 the game&apos;s name, %3 why the disk could not be read.</extracomment>
        <translation>%1 indica que %2 se instaló, pero no se pudo comprobar en el disco: %3.</translation>
    </message>
    <message>
        <source>%1 was not installed: the installation was interrupted.</source>
        <extracomment>%1 is the game&apos;s name.</extracomment>
        <translation>%1 no se instaló: la instalación se interrumpió.</translation>
    </message>
    <message>
        <source>%1 was not installed: %2</source>
        <extracomment>%1 is the game&apos;s name, %2 why, as a sentence (&quot;Insufficient disk space.&quot;).</extracomment>
        <translation>%1 no se instaló: %2</translation>
    </message>
    <message>
        <source>Installation of %1 was interrupted. The disk lists %1 now, but it may be incomplete: delete it before you install it again.</source>
        <extracomment>%1 is the game&apos;s name.</extracomment>
        <translation>La instalación de %1 se interrumpió. Ahora el disco incluye %1, pero podría estar incompleto: elimínelo antes de volver a instalarlo.</translation>
    </message>
    <message>
        <source>Installation of %1 failed: %2 The disk lists %1 now, but it may be incomplete: delete it before you install it again.</source>
        <extracomment>%1 is the game&apos;s name, %2 why, as a sentence (&quot;Insufficient disk space.&quot;).</extracomment>
        <translation>La instalación de %1 falló: %2 Ahora el disco incluye %1, pero podría estar incompleto: elimínelo antes de volver a instalarlo.</translation>
    </message>
    <message>
        <source>Installation of %1 was interrupted.</source>
        <extracomment>%1 is the game&apos;s name.</extracomment>
        <translation>La instalación de %1 se interrumpió.</translation>
    </message>
    <message>
        <source>Installation of %1 failed: %2 The connection to the console was lost: reload hdld_svr.elf on the PS2, then refresh the list to see whether a part of %1 was left on the disk.</source>
        <extracomment>%1 is the game&apos;s name, %2 why, as a sentence (&quot;Must restart hdld_svr.elf.&quot;).</extracomment>
        <translation>La instalación de %1 falló: %2 Se perdió la conexión con la consola: vuelva a cargar hdld_svr.elf en la PS2 y actualice la lista para ver si quedó una parte de %1 en el disco.</translation>
    </message>
    <message>
        <source>Installation of %1 failed: %2</source>
        <extracomment>%1 is the game&apos;s name, %2 why, as a sentence (&quot;Insufficient disk space.&quot;).</extracomment>
        <translation>La instalación de %1 falló: %2</translation>
    </message>
</context>
<context>
    <name>InstallFrame</name>
    <message>
        <source>Install</source>
        <translation>Instalar</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>ISO &amp;File</source>
        <translation>Archivo IS&amp;O</translation>
    </message>
    <message>
        <source>ISO file</source>
        <translation>Archivo ISO</translation>
    </message>
    <message>
        <source>Bro&amp;wse</source>
        <translation>E&amp;xaminar</translation>
    </message>
    <message>
        <source>Optical &amp;Drive</source>
        <translation>&amp;Unidad óptica</translation>
    </message>
    <message>
        <source>Optical drive</source>
        <translation>Unidad óptica</translation>
    </message>
    <message>
        <source>Ma&amp;ke ISO</source>
        <translation>C&amp;rear ISO</translation>
    </message>
    <message>
        <source>Game Information</source>
        <translation>Información del juego</translation>
    </message>
    <message>
        <source>&amp;Game Name:</source>
        <translation>&amp;Nombre del juego:</translation>
    </message>
    <message>
        <source>0/64</source>
        <translation>0/64</translation>
    </message>
    <message>
        <source>Bytes of the name</source>
        <translation>Bytes del nombre</translation>
    </message>
    <message>
        <source>S&amp;tartup File:</source>
        <translation>Archivo de arran&amp;que:</translation>
    </message>
    <message>
        <source>T&amp;ype:</source>
        <translation>&amp;Tipo:</translation>
    </message>
    <message>
        <source>Si&amp;ze:</source>
        <translation>Tama&amp;ño:</translation>
    </message>
    <message>
        <source>&amp;Compatibility Flags</source>
        <translation>Indicadores de compati&amp;bilidad</translation>
    </message>
    <message>
        <source>Install &amp;Now</source>
        <translation>Instalar a&amp;hora</translation>
    </message>
    <message>
        <source>Add to Job &amp;Queue</source>
        <translation>Añadir a la cola de traba&amp;jos</translation>
    </message>
</context>
<context>
    <name>JobQueueFrame</name>
    <message>
        <source>Job Queue</source>
        <translation>Cola de trabajos</translation>
    </message>
    <message>
        <source>Right mouse-click to view and/or edit the command-line used for the selected job.</source>
        <translation>Haga clic con el botón derecho para ver o editar la línea de comandos del trabajo seleccionado.</translation>
    </message>
    <message>
        <source>&amp;Go Back to Main Window</source>
        <translation>V&amp;olver a la ventana principal</translation>
    </message>
    <message>
        <source>Jobs</source>
        <translation>Trabajos</translation>
    </message>
    <message>
        <source>&amp;Start Job Queue</source>
        <translation>Iniciar la cola de &amp;trabajos</translation>
    </message>
    <message>
        <source>&amp;Remove Job</source>
        <translation>&amp;Quitar trabajo</translation>
    </message>
    <message>
        <source>&amp;Clear Jobs</source>
        <translation>Vacia&amp;r cola</translation>
    </message>
</context>
<context>
    <name>JobTexts</name>
    <message>
        <source>Install</source>
        <extracomment>A job&apos;s Task: a game installed from an image file or a disc.</extracomment>
        <translation>Instalar</translation>
    </message>
    <message>
        <source>Make ISO</source>
        <extracomment>A job&apos;s Task: a disc in a drive dumped to an image file.</extracomment>
        <translation>Crear ISO</translation>
    </message>
    <message>
        <source>Backup to PC</source>
        <extracomment>A job&apos;s Task: a game of the disk copied to an image file on the computer.</extracomment>
        <translation>Copia de seguridad en el PC</translation>
    </message>
    <message>
        <source>Copy to PS2</source>
        <extracomment>A job&apos;s Task: a game copied to another networked console.</extracomment>
        <translation>Copiar a PS2</translation>
    </message>
    <message>
        <source>Copy to HDD</source>
        <extracomment>A job&apos;s Task: a game copied to another PS2 hard disk of this computer.</extracomment>
        <translation>Copiar al HDD</translation>
    </message>
    <message>
        <source>Pending</source>
        <extracomment>A job&apos;s Result: not run yet.</extracomment>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>Active</source>
        <extracomment>A job&apos;s Result: running now.</extracomment>
        <translation>En curso</translation>
    </message>
    <message>
        <source>Aborted</source>
        <extracomment>A job&apos;s Result: stopped by the user.</extracomment>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Complete</source>
        <extracomment>A job&apos;s Result: done.</extracomment>
        <translation>Completado</translation>
    </message>
    <message>
        <source>Complete (verified)</source>
        <extracomment>A job&apos;s Result: done, and the game read back is the image byte for byte.</extracomment>
        <translation>Completado (verificado)</translation>
    </message>
    <message>
        <source>Complete (not verified)</source>
        <extracomment>A job&apos;s Result: done; the user stopped the read-back of the game.</extracomment>
        <translation>Completado (sin verificar)</translation>
    </message>
    <message>
        <source>Not on the disk after install</source>
        <extracomment>A job&apos;s Result: the disk was read again after the job and does not list the game.</extracomment>
        <translation>No está en el disco tras la instalación</translation>
    </message>
    <message>
        <source>Not on the disk after copy</source>
        <extracomment>A job&apos;s Result: the disk was read again after the job and does not list the game.</extracomment>
        <translation>No está en el disco tras la copia</translation>
    </message>
    <message>
        <source>On the disk with a size that does not fit the image</source>
        <extracomment>A job&apos;s Result: the disk lists the game, but its size is not the image&apos;s.</extracomment>
        <translation>En el disco con un tamaño que no corresponde a la imagen</translation>
    </message>
    <message>
        <source>Not checked: the console did not answer</source>
        <extracomment>A job&apos;s Result: the check of the disk after the job got no answer.</extracomment>
        <translation>Sin comprobar: la consola no respondió</translation>
    </message>
    <message>
        <source>Not checked: the disk did not answer</source>
        <extracomment>A job&apos;s Result: the check of the disk after the job got no answer.</extracomment>
        <translation>Sin comprobar: el disco no respondió</translation>
    </message>
    <message>
        <source>Not checked: the disk could not be read</source>
        <extracomment>A job&apos;s Result: the check of the disk after the job could not read it.</extracomment>
        <translation>Sin comprobar: no se pudo leer el disco</translation>
    </message>
    <message>
        <source>On the disk as a %1 game, not a %2 game</source>
        <extracomment>A job&apos;s Result: the disk lists the game as the other media type. %1: the type the disk lists (&quot;DVD&quot;, &quot;CD&quot; or &quot;?&quot;), %2: the type asked for (&quot;DVD&quot; or &quot;CD&quot;).</extracomment>
        <translation>En el disco como juego %1, no como juego %2</translation>
    </message>
    <message>
        <source>On the disk without its flags %1</source>
        <extracomment>A job&apos;s Result. %1: the compatibility flags asked for, such as &quot;+1+3&quot;.</extracomment>
        <translation>En el disco sin sus indicadores %1</translation>
    </message>
    <message>
        <source>On the disk with flags %1, none asked</source>
        <extracomment>A job&apos;s Result. %1: the compatibility flags the disk lists, such as &quot;+1+3&quot;.</extracomment>
        <translation>En el disco con los indicadores %1, sin haberse pedido ninguno</translation>
    </message>
    <message>
        <source>On the disk with flags %1, not %2</source>
        <extracomment>A job&apos;s Result. %1: the compatibility flags the disk lists, %2: those asked for.</extracomment>
        <translation>En el disco con los indicadores %1, no %2</translation>
    </message>
    <message>
        <source>Must restart hdld_svr.elf</source>
        <translation>Hay que reiniciar hdld_svr.elf</translation>
    </message>
    <message>
        <source>Ended abnormally</source>
        <translation>Terminó de forma anómala</translation>
    </message>
    <message>
        <source>Dual-Layer DVD?</source>
        <extracomment>A job&apos;s failure that may come from a dual-layer DVD.</extracomment>
        <translation>¿DVD de doble capa?</translation>
    </message>
    <message>
        <source>Folder not writable</source>
        <translation>No se puede escribir en la carpeta</translation>
    </message>
    <message>
        <source>Not run</source>
        <extracomment>The tool was never given the job.</extracomment>
        <translation>No ejecutado</translation>
    </message>
    <message>
        <source>No file written</source>
        <translation>No se escribió ningún archivo</translation>
    </message>
    <message>
        <source>File not replaced</source>
        <extracomment>The image file written could not take the place of the file chosen.</extracomment>
        <translation>Archivo no reemplazado</translation>
    </message>
    <message>
        <source>Input or output is unsupported</source>
        <translation>Entrada o salida no admitida</translation>
    </message>
    <message>
        <source>File already exists</source>
        <translation>El archivo ya existe</translation>
    </message>
    <message>
        <source>Insufficient disk space</source>
        <translation>Espacio en disco insuficiente</translation>
    </message>
    <message>
        <source>The parameter is incorrect</source>
        <translation>El parámetro no es correcto</translation>
    </message>
    <message>
        <source>A game of that name is already on the disk</source>
        <translation>Ya hay un juego con ese nombre en el disco</translation>
    </message>
    <message>
        <source>The game is not on the disk</source>
        <translation>El juego no está en el disco</translation>
    </message>
    <message>
        <source>Not a PS2 disk</source>
        <translation>No es un disco duro de PS2</translation>
    </message>
    <message>
        <source>Not a PS2 game disc</source>
        <translation>No es un disco de juego de PS2</translation>
    </message>
    <message>
        <source>No disc in the drive</source>
        <translation>No hay ningún disco en la unidad</translation>
    </message>
    <message>
        <source>The console did not answer</source>
        <translation>La consola no respondió</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>Read or write error</source>
        <translation>Error de lectura o escritura</translation>
    </message>
    <message>
        <source>%1 printed nothing</source>
        <extracomment>Why a job failed. %1: the tool&apos;s file name, such as &quot;hdl_dump&quot;.</extracomment>
        <translation>%1 no mostró nada</translation>
    </message>
    <message>
        <source>%1 did not take the command line</source>
        <extracomment>Why a job failed. %1: the tool&apos;s file name, such as &quot;hdl_dump&quot;.</extracomment>
        <translation>%1 no aceptó la línea de comandos</translation>
    </message>
    <message>
        <source>Ended with exit code %1</source>
        <extracomment>Why a job failed. %1: a number.</extracomment>
        <translation>Terminó con el código de salida %1</translation>
    </message>
    <message>
        <source>Verify failed: differs from the image at byte %1</source>
        <extracomment>Why a job failed: the game read back after the install is not the image. %1: the offset of the first byte that differs.</extracomment>
        <translation>Verificación fallida: difiere de la imagen en el byte %1</translation>
    </message>
    <message>
        <source>Verify failed: differs from the original at byte %1</source>
        <extracomment>Why a job failed: the copy read back is not the original read back. %1: the offset of the first byte that differs.</extracomment>
        <translation>Verificación fallida: difiere del original en el byte %1</translation>
    </message>
    <message>
        <source>no room for the read-back</source>
        <translation>no hay espacio para la relectura</translation>
    </message>
    <message>
        <source>the read-back folder cannot be written</source>
        <translation>no se puede escribir en la carpeta de relectura</translation>
    </message>
    <message>
        <source>the original could not be read</source>
        <translation>no se pudo leer el original</translation>
    </message>
    <message>
        <source>the image could not be read</source>
        <translation>no se pudo leer la imagen</translation>
    </message>
    <message>
        <source>the read-back could not be read</source>
        <translation>no se pudo leer la relectura</translation>
    </message>
    <message>
        <source>%1 could not be started</source>
        <extracomment>Why a game was not read back. %1: the tool&apos;s file name, such as &quot;hdl_dump&quot;.</extracomment>
        <translation>no se pudo iniciar %1</translation>
    </message>
    <message>
        <source>%1 ended abnormally</source>
        <extracomment>Why a game was not read back. %1: the tool&apos;s file name, such as &quot;hdl_dump&quot;.</extracomment>
        <translation>%1 terminó de forma anómala</translation>
    </message>
    <message>
        <source>%1 ended with exit code %2</source>
        <extracomment>Why a game was not read back. %1: the tool&apos;s file name, %2: a number.</extracomment>
        <translation>%1 terminó con el código de salida %2</translation>
    </message>
    <message>
        <source>%1 has no &quot;extract&quot; command</source>
        <extracomment>Why a game was not read back. %1: the tool&apos;s file name; &quot;extract&quot; is its command.</extracomment>
        <translation>%1 no tiene el comando &quot;extract&quot;</translation>
    </message>
    <message>
        <source>%1 wrote no file</source>
        <extracomment>Why a game was not read back. %1: the tool&apos;s file name, such as &quot;hdl_dump&quot;.</extracomment>
        <translation>%1 no escribió ningún archivo</translation>
    </message>
    <message>
        <source>Error (%1)</source>
        <extracomment>A job&apos;s Result: the job failed. %1 says why, in the tool&apos;s own words where the program has none of its own.</extracomment>
        <translation>Error (%1)</translation>
    </message>
    <message>
        <source>Complete (not verified: %1)</source>
        <extracomment>A job&apos;s Result: done, but the game could not be read back. %1 says why.</extracomment>
        <translation>Completado (sin verificar: %1)</translation>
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
        <translation>%1 - Formato PlayStation 2</translation>
    </message>
    <message>
        <source>%1 - Needs Permission</source>
        <translation>%1 - Requiere permiso</translation>
    </message>
    <message>
        <source>%1 - Unknown Format</source>
        <translation>%1 - Formato desconocido</translation>
    </message>
    <message>
        <source>a file system on it is mounted</source>
        <extracomment>Why a disk is not offered: the system uses it.</extracomment>
        <translation>tiene un sistema de archivos montado</translation>
    </message>
    <message>
        <source>it is in use as swap space</source>
        <extracomment>Why a disk is not offered: the system uses it.</extracomment>
        <translation>se usa como espacio de intercambio</translation>
    </message>
    <message>
        <source>another device is built on it (a volume group, encryption or RAID)</source>
        <extracomment>Why a disk is not offered: the system uses it.</extracomment>
        <translation>otro dispositivo se basa en él (un grupo de volúmenes, cifrado o RAID)</translation>
    </message>
    <message>
        <source>the system&apos;s table of mounted file systems cannot be read, so it may be in use</source>
        <extracomment>Why a disk is not offered: the system may use it.</extracomment>
        <translation>no se puede leer la tabla de sistemas de archivos montados del sistema, así que podría estar en uso</translation>
    </message>
    <message>
        <source>needs permission: join group &quot;%1&quot;</source>
        <extracomment>Beside a disk the user may not open. %1: the name of a group of the system&apos;s users.</extracomment>
        <translation>requiere permiso: únase al grupo &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>OutputInterpreter</name>
    <message>
        <source>An error has occurred and you must reload hdld_svr.elf on PS2.</source>
        <translation>Se ha producido un error y debe volver a cargar hdld_svr.elf en la PS2.</translation>
    </message>
    <message>
        <source>There were no game disks found in any of your optical drives.</source>
        <translation>No se encontró ningún disco de juego en sus unidades ópticas.</translation>
    </message>
    <message>
        <source>The PS2 console could not be found at the IP address entered. Make sure that the console has hdld_svr.elf running and the IP address is configured properly in IPCONFIG.DAT.</source>
        <translation>No se encontró la consola PS2 en la dirección IP indicada. Asegúrese de que la consola está ejecutando hdld_svr.elf y de que la dirección IP está bien configurada en IPCONFIG.DAT.</translation>
    </message>
    <message>
        <source>This drive is not a PlayStation 2 HDD.</source>
        <translation>Esta unidad no es un disco duro de PlayStation 2.</translation>
    </message>
    <message>
        <source>There is either no disc in the drive or a PS2 game was not found on the disc.</source>
        <translation>No hay ningún disco en la unidad o el disco no contiene un juego de PS2.</translation>
    </message>
    <message>
        <source>The disc in the selected drive is not a PS2 game disc.</source>
        <translation>El disco de la unidad seleccionada no es un disco de juego de PS2.</translation>
    </message>
    <message>
        <source>The selected image is not a PS2 game disc.</source>
        <translation>La imagen seleccionada no es un disco de juego de PS2.</translation>
    </message>
    <message>
        <source>Not a PS2 Game</source>
        <extracomment>The title of the message that a disc or image is no PS2 game.</extracomment>
        <translation>No es un juego de PS2</translation>
    </message>
    <message>
        <source>The disk you selected is a dual-layer DVD which sometimes causes errors with HDL_Dump while both dumping ISOs and installing games.</source>
        <translation>El disco seleccionado es un DVD de doble capa, lo que a veces provoca errores en HDL_Dump tanto al volcar ISO como al instalar juegos.</translation>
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
        <translation>No se encontró ninguna consola PS2 en la dirección IP: %1<byte value="xd"/>
<byte value="xd"/>
Compruebe lo siguiente:<byte value="xd"/>
<byte value="xd"/>
1. La consola PS2 está ejecutando hdld_svr.elf y se ha iniciado por completo.<byte value="xd"/>
2. La dirección IP indicada coincide con la dirección IP configurada en %2</translation>
    </message>
</context>
<context>
    <name>ProgramArguments</name>
    <message>
        <source>Show this help and end.</source>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <source>Show the version of Gantrel and of the hdl_dump in use, and end.</source>
        <translation>Muestra la versión de Gantrel y del hdl_dump en uso, y termina.</translation>
    </message>
    <message>
        <source>Installs PlayStation 2 games onto a PS2 hard disk with hdl_dump.</source>
        <translation>Instala juegos de PlayStation 2 en un disco duro de PS2 con hdl_dump.</translation>
    </message>
    <message>
        <source>Disc images to install: one goes to the Install panel, several to the job queue. A Gantrel already running takes them.</source>
        <translation>Imágenes de disco que instalar: una va al panel Instalar; varias, a la cola de trabajos. Si Gantrel ya está en ejecución, las recibe esa instancia.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>The saved job queue is damaged: 1 job could not be read and is lost. The file %1 is kept as it was until the queue changes.</source>
        <translation>La cola de trabajos guardada está dañada: no se pudo leer 1 trabajo y se ha perdido. El archivo %1 se conserva tal como estaba hasta que cambie la cola.</translation>
    </message>
    <message>
        <source>The saved job queue is damaged: %1 jobs could not be read and are lost. The file %2 is kept as it was until the queue changes.</source>
        <translation>La cola de trabajos guardada está dañada: no se pudieron leer %1 trabajos y se han perdido. El archivo %2 se conserva tal como estaba hasta que cambie la cola.</translation>
    </message>
    <message>
        <source>The saved job queue could not be read; the queue starts empty. The file %1 is kept as it was until the queue changes.</source>
        <translation>No se pudo leer la cola de trabajos guardada; la cola empieza vacía. El archivo %1 se conserva tal como estaba hasta que cambie la cola.</translation>
    </message>
    <message>
        <source>Gantrel is already running on %1, but it does not answer.</source>
        <translation>Gantrel ya se está ejecutando en %1, pero no responde.</translation>
    </message>
    <message>
        <source>Gantrel is already running on %1: it was asked to come forward.</source>
        <translation>Gantrel ya se está ejecutando en %1: se le ha pedido que pase a primer plano.</translation>
    </message>
    <message>
        <source>Gantrel is already running on %1: it was handed the files.</source>
        <translation>Gantrel ya se está ejecutando en %1: se le han pasado los archivos.</translation>
    </message>
    <message>
        <source>Gantrel cannot keep its settings or its job queue: the folder %1 cannot be made. Changes last until the program ends.</source>
        <translation>Gantrel no puede guardar su configuración ni su cola de trabajos: no se puede crear la carpeta %1. Los cambios durarán hasta que se cierre el programa.</translation>
    </message>
</context>
<context>
    <name>TargetFrame</name>
    <message>
        <source>Playstation 2 Device</source>
        <translation>Dispositivo PlayStation 2</translation>
    </message>
    <message>
        <source>&amp;LAN - Networked PS2</source>
        <translation>&amp;LAN - PS2 en red</translation>
    </message>
    <message>
        <source>Locally connected PS2 &amp;HDD</source>
        <translation>Disco duro PS&amp;2 local</translation>
    </message>
    <message>
        <source>  I&amp;P:</source>
        <translation>  I&amp;P:</translation>
    </message>
    <message>
        <source>PS2 disk</source>
        <translation>Disco de PS2</translation>
    </message>
    <message>
        <source>&amp;Refresh PS2</source>
        <translation>Actuali&amp;zar PS2</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Another device or disk image</source>
        <translation>Otro dispositivo o imagen de disco</translation>
    </message>
    <message>
        <source>Sh&amp;utdown PS2</source>
        <translation>Apa&amp;gar PS2</translation>
    </message>
    <message>
        <source>Disk space used</source>
        <translation>Espacio en disco usado</translation>
    </message>
    <message>
        <source>Disk space</source>
        <translation>Espacio en disco</translation>
    </message>
</context>
<context>
    <name>TitleRules</name>
    <message>
        <source>%1 and %2 would both be called &quot;%3&quot; on %4, and the tool cannot tell them apart.</source>
        <extracomment>%1 and %2 name two games (&quot;Job 3&quot;, &quot;job 5&quot;), %3 is a title, %4 the disk or console.</extracomment>
        <translation>%1 y %2 se llamarían ambos &quot;%3&quot; en %4, y la herramienta no puede distinguirlos.</translation>
    </message>
    <message>
        <source>%1 and %2 would be called &quot;%3&quot; and &quot;%4&quot; on %5, and the tool, which ignores case, cannot tell them apart.</source>
        <extracomment>%1 and %2 name two games (&quot;Job 3&quot;, &quot;job 5&quot;), %3 and %4 are titles, %5 the disk or console.</extracomment>
        <translation>%1 y %2 se llamarían &quot;%3&quot; y &quot;%4&quot; en %5, y la herramienta, que no distingue mayúsculas de minúsculas, no puede diferenciarlos.</translation>
    </message>
    <message>
        <source>%1 would be called &quot;%2&quot; on %3, as %4 already is, and the tool cannot tell them apart.</source>
        <extracomment>%1 names a game (&quot;Job 3&quot;), %2 is a title, %3 the disk or console, %4 a game on it.</extracomment>
        <translation>%1 se llamaría &quot;%2&quot; en %3, igual que %4, y la herramienta no puede distinguirlos.</translation>
    </message>
    <message>
        <source>%1 would be called &quot;%2&quot; on %3, and %4 is called &quot;%5&quot;: the tool ignores case and cannot tell them apart.</source>
        <extracomment>%1 names a game (&quot;Job 3&quot;), %2 is a title, %3 the disk or console, %4 a game on it and %5 its title.</extracomment>
        <translation>%1 se llamaría &quot;%2&quot; en %3, y %4 se llama &quot;%5&quot;: la herramienta no distingue mayúsculas de minúsculas y no puede diferenciarlos.</translation>
    </message>
    <message>
        <source>%1 and %2 would both get the partition name %3 on %4, so the tool will not install %2.</source>
        <extracomment>%1 and %2 name two games (&quot;Job 3&quot;, &quot;job 5&quot;), %3 is a partition name, %4 the disk or console.</extracomment>
        <translation>%1 y %2 recibirían ambos el nombre de partición %3 en %4, así que la herramienta no instalará %2.</translation>
    </message>
    <message>
        <source>%1 and %2 would get the partition names %3 and %4 on %5, and the tool, which ignores case, will not install %2.</source>
        <extracomment>%1 and %2 name two games (&quot;Job 3&quot;, &quot;job 5&quot;), %3 and %4 are partition names, %5 the disk or console.</extracomment>
        <translation>%1 y %2 recibirían los nombres de partición %3 y %4 en %5, y la herramienta, que no distingue mayúsculas de minúsculas, no instalará %2.</translation>
    </message>
    <message>
        <source>%1 would get the partition name %2 on %3, which %4 already has, so the tool will not install %5.</source>
        <extracomment>%1 and %5 name a game (&quot;Job 3&quot;, &quot;job 3&quot;), %2 is a partition name, %3 the disk or console, %4 a game on it.</extracomment>
        <translation>%1 recibiría el nombre de partición %2 en %3, que ya tiene %4, así que la herramienta no instalará %5.</translation>
    </message>
    <message>
        <source>%1 would get the partition name %2 on %3, and %4 has %5: the tool ignores case and will not install %6.</source>
        <extracomment>%1 and %6 name a game (&quot;Job 3&quot;, &quot;job 3&quot;), %2 is a partition name, %3 the disk or console, %4 a game on it and %5 its partition name.</extracomment>
        <translation>%1 recibiría el nombre de partición %2 en %3, y %4 tiene %5: la herramienta no distingue mayúsculas de minúsculas y no instalará %6.</translation>
    </message>
</context>
<context>
    <name>ToolInfo</name>
    <message>
        <source>%1 not found</source>
        <extracomment>%1 is the tool&apos;s file name (hdl_dump).</extracomment>
        <translation>%1 no encontrado</translation>
    </message>
    <message>
        <source>%1 (version unknown)</source>
        <extracomment>%1 is the tool&apos;s file name (hdl_dump).</extracomment>
        <translation>%1 (versión desconocida)</translation>
    </message>
</context>
<context>
    <name>ToolOptionsPage</name>
    <message>
        <source>HDL_Dump settings will not be saved because your Application Data folder has not been properly set.</source>
        <translation>La configuración de HDL_Dump no se guardará porque la carpeta de datos de aplicación (&quot;Application Data&quot;) no está bien configurada.</translation>
    </message>
    <message>
        <source>HDL_Dump settings could not be saved: %1 could not be written. It is as it was.</source>
        <translation>No se pudo guardar la configuración de HDL_Dump: no se pudo escribir %1. Se ha quedado como estaba.</translation>
    </message>
    <message>
        <source>Please locate your &quot;Application Data&quot; folder. If you feel as if you already selected the correct directory then try running a command with hdl_dump so that the config file gets written.</source>
        <translation>Busque su carpeta de datos de aplicación (&quot;Application Data&quot;). Si cree que ya ha seleccionado la carpeta correcta, ejecute algún comando con hdl_dump para que se escriba el archivo de configuración.</translation>
    </message>
    <message>
        <source>Locate %1</source>
        <translation>Buscar %1</translation>
    </message>
    <message>
        <source>The hdl_dump configuration file was not found in the selected directory. If you feel that you selected the correct directory and you still get this error message, try running %1 from the command line so the config file will get written.</source>
        <translation>No se encontró el archivo de configuración de hdl_dump en la carpeta seleccionada. Si cree que ha seleccionado la carpeta correcta y sigue viendo este mensaje de error, ejecute %1 desde la línea de comandos para que se escriba el archivo de configuración.</translation>
    </message>
    <message>
        <source>HDL_Dump Disk Database</source>
        <translation>Base de datos de discos de HDL_Dump</translation>
    </message>
</context>
<context>
    <name>ToolProgramRow</name>
    <message>
        <source>There is no such file.</source>
        <translation>Ese archivo no existe.</translation>
    </message>
    <message>
        <source>Give the whole path of the program.</source>
        <translation>Indique la ruta completa del programa.</translation>
    </message>
    <message>
        <source>This is a folder, not a program.</source>
        <translation>Esto es una carpeta, no un programa.</translation>
    </message>
    <message>
        <source>Hidden files (names that begin with a dot) are not run.</source>
        <translation>Los archivos ocultos (cuyo nombre empieza por un punto) no se ejecutan.</translation>
    </message>
    <message>
        <source>This file is not executable.</source>
        <translation>Este archivo no es ejecutable.</translation>
    </message>
    <message>
        <source>Not %1: it does not list %1&apos;s commands.</source>
        <extracomment>%1 is the tool&apos;s file name, hdl_dump.</extracomment>
        <translation>No es %1: no muestra los comandos de %1.</translation>
    </message>
    <message>
        <source>Not checked: another %1 command is running.</source>
        <translation>Sin comprobar: se está ejecutando otro comando de %1.</translation>
    </message>
    <message>
        <source>Choose the %1 program</source>
        <translation>Elija el programa %1</translation>
    </message>
    <message>
        <source>Programs (*.exe)</source>
        <translation>Programas (*.exe)</translation>
    </message>
    <message>
        <source>The %1 program cannot be checked while another command of it runs. Nothing was saved; save again once it has ended.</source>
        <translation>No se puede comprobar el programa %1 mientras se ejecuta otro de sus comandos. No se ha guardado nada; vuelva a guardar cuando haya terminado.</translation>
    </message>
    <message>
        <source>Nothing was saved: %1 cannot be the %2 program. %3

Choose the program again, or empty the field to let Gantrel look for it beside itself and on PATH.</source>
        <extracomment>%1 is the file chosen, %2 the tool&apos;s file name, %3 why the file is not the tool.</extracomment>
        <translation>No se ha guardado nada: %1 no puede ser el programa %2. %3

Vuelva a elegir el programa, o deje el campo vacío para que Gantrel lo busque en su propia carpeta y en el PATH.</translation>
    </message>
</context>
<context>
    <name>TransferProgress</name>
    <message>
        <source>Current Job - %1%</source>
        <extracomment>%1 is the percentage of the running job done so far.</extracomment>
        <translation>Trabajo actual - %1%</translation>
    </message>
    <message>
        <source>Overall Completion - %1%</source>
        <extracomment>%1 is the percentage of all the jobs done so far.</extracomment>
        <translation>Progreso total - %1%</translation>
    </message>
    <message>
        <source>Speed: %1</source>
        <extracomment>%1 is the speed as the tool prints it: &quot;3.25 MB/sec&quot;.</extracomment>
        <translation>Velocidad: %1</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>The status window&apos;s caption.</extracomment>
        <translation>Estado</translation>
    </message>
    <message>
        <source>%1% - %2% - Job %3 / %4</source>
        <extracomment>The minimised status window&apos;s caption: %1 is the running job&apos;s percentage, %2 its share of the whole queue in percent, %3 the job&apos;s number and %4 the number of jobs.</extracomment>
        <translation>%1% - %2% - Trabajo %3 / %4</translation>
    </message>
    <message>
        <source>%1% Complete</source>
        <extracomment>The minimised status window&apos;s caption: %1 is the job&apos;s percentage.</extracomment>
        <translation>%1% completado</translation>
    </message>
</context>
<context>
    <name>VerifyStep</name>
    <message>
        <source>Currently on Job %1 of %2</source>
        <translation>Trabajo %1 de %2 en curso</translation>
    </message>
    <message>
        <source>Verifying %1</source>
        <extracomment>In the status window while a game is read back. %1: the game&apos;s title.</extracomment>
        <translation>Verificando %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; on %2 is the image %3 byte for byte: verified.</source>
        <extracomment>%1: the game&apos;s title, %2: the console&apos;s address or the disk&apos;s device, %3: the image file.</extracomment>
        <translation>&quot;%1&quot; en %2 coincide byte a byte con la imagen %3: verificado.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; on %2 could not be verified against the image %3: %4.</source>
        <extracomment>%1: the game&apos;s title, %2: the console&apos;s address or the disk&apos;s device, %3: the image file, %4: why (the tool&apos;s own words, where it said why).</extracomment>
        <translation>No se pudo verificar &quot;%1&quot; en %2 con la imagen %3: %4.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source> About...</source>
        <translation> Acerca de...</translation>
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
        <translation>Créditos</translation>
    </message>
    <message>
        <source>hdl_dump project</source>
        <translation>Proyecto hdl_dump</translation>
    </message>
    <message>
        <source>Opens the hdl_dump project&apos;s page in the web browser.</source>
        <translation>Abre la página del proyecto hdl_dump en el navegador web.</translation>
    </message>
    <message>
        <source>GUI Release Thread</source>
        <translation>Hilo de publicación de la interfaz</translation>
    </message>
    <message>
        <source>Opens Gantrel&apos;s documentation in the web browser.</source>
        <translation>Abre la documentación de Gantrel en el navegador web.</translation>
    </message>
    <message>
        <source>https://github.com/gantrel/gantrel/issues</source>
        <translation>https://github.com/gantrel/gantrel/issues</translation>
    </message>
    <message>
        <source>Opens the page of Gantrel&apos;s issues, where faults are reported, in the web browser.</source>
        <translation>Abre en el navegador web la página de incidencias de Gantrel, donde se informa de los fallos.</translation>
    </message>
    <message>
        <source>The hdl_dump Gantrel uses.</source>
        <translation>El hdl_dump que usa Gantrel.</translation>
    </message>
    <message>
        <source>hdl_dump</source>
        <translation>hdl_dump</translation>
    </message>
    <message>
        <source>Recommended version of hdld_svr.elf to use.</source>
        <translation>Versión recomendada de hdld_svr.elf.</translation>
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
        <translation> Gantrel v1.0b por quenbry</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navegación</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>&amp;Instalar</translation>
    </message>
    <message>
        <source>&amp;Browse, Backup, Delete</source>
        <translation>&amp;Explorar, copia de seguridad, eliminar</translation>
    </message>
    <message>
        <source>&amp;Job Queue</source>
        <translation>&amp;Cola de trabajos</translation>
    </message>
    <message>
        <source>&amp;Settings &amp;&amp; Tools</source>
        <translation>Con&amp;figuración &amp;&amp; herramientas</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation>&amp;Minimizar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;View HDL_Dump Activity</source>
        <translation>&amp;Ver actividad de HDL_Dump</translation>
    </message>
    <message>
        <source>HDL_Dump Activity</source>
        <translation>Actividad de HDL_Dump</translation>
    </message>
    <message>
        <source>C&amp;ommand:</source>
        <translation>Coman&amp;do:</translation>
    </message>
    <message>
        <source>Tool output</source>
        <translation>Salida de la herramienta</translation>
    </message>
</context>
<context>
    <name>frmSettings</name>
    <message>
        <source> Settings &amp; Tools</source>
        <translation> Configuración y herramientas</translation>
    </message>
    <message>
        <source>Settings &amp; Tools pages</source>
        <translation>Páginas de Configuración y herramientas</translation>
    </message>
    <message>
        <source>&amp;Auto-Throttle</source>
        <translation>&amp;Regulación automática</translation>
    </message>
    <message>
        <source>&amp;Enable ASPI</source>
        <translation>&amp;Activar ASPI</translation>
    </message>
    <message>
        <source>&amp;Limit to 28bit  (HDD is &lt;= 128GB)</source>
        <translation>&amp;Limitar a 28 bits  (HDD &lt;= 128GB)</translation>
    </message>
    <message>
        <source>Use &amp;Compression</source>
        <translation>Usar &amp;compresión</translation>
    </message>
    <message>
        <source>Use To&amp;xicOS Partition Naming</source>
        <translation>Usar nombres de partición de To&amp;xicOS</translation>
    </message>
    <message>
        <source>hdl_dump &amp;program:</source>
        <translation>&amp;Programa hdl_dump:</translation>
    </message>
    <message>
        <source>found by Gantrel</source>
        <translation>el que encuentre Gantrel</translation>
    </message>
    <message>
        <source>The hdl_dump program Gantrel runs; empty: hdl_dump or hdl-dump beside Gantrel, else the first on PATH.</source>
        <translation>El programa hdl_dump que ejecuta Gantrel; si se deja vacío: hdl_dump o hdl-dump en la carpeta de Gantrel o, si no, el primero del PATH.</translation>
    </message>
    <message>
        <source>Ch&amp;oose...</source>
        <translation>&amp;Elegir...</translation>
    </message>
    <message>
        <source>Choose the hdl_dump program</source>
        <translation>Elegir el programa hdl_dump</translation>
    </message>
    <message>
        <source>Opens a file dialog to choose the hdl_dump program, which is then run once to read its version.</source>
        <translation>Abre un cuadro de diálogo para elegir el programa hdl_dump, que luego se ejecuta una vez para leer su versión.</translation>
    </message>
    <message>
        <source>Target &amp;kbps:</source>
        <translation>&amp;kbps objetivo:</translation>
    </message>
    <message>
        <source>The rate hdl_dump aims at while it sends a game to the console, in kilobits per second.</source>
        <translation>La velocidad que hdl_dump intenta alcanzar al enviar un juego a la consola, en kilobits por segundo.</translation>
    </message>
    <message>
        <source>&amp;Disc Database File:</source>
        <translation>Archivo de &amp;base de datos de discos:</translation>
    </message>
    <message>
        <source>The list of games hdl_dump knows by their discs (hdl_dump.list); empty: the one beside its settings file.</source>
        <translation>La lista de juegos que hdl_dump reconoce por sus discos (hdl_dump.list); si se deja vacío: la que está junto a su archivo de configuración.</translation>
    </message>
    <message>
        <source>&amp;...</source>
        <translation>&amp;...</translation>
    </message>
    <message>
        <source>Choose the Disc Database File</source>
        <translation>Elegir el archivo de base de datos de discos</translation>
    </message>
    <message>
        <source>Opens a file dialog to choose hdl_dump.list.</source>
        <translation>Abre un cuadro de diálogo para elegir hdl_dump.list.</translation>
    </message>
    <message>
        <source>Turn &amp;off PS2 after all jobs are complete</source>
        <translation>Apagar la &amp;PS2 al terminar todos los trabajos</translation>
    </message>
    <message>
        <source>Shut&amp;down PC when all jobs are complete</source>
        <translation>Apagar el P&amp;C al terminar todos los trabajos</translation>
    </message>
    <message>
        <source>&amp;Put PC in Standby when all jobs are complete</source>
        <translation>&amp;Suspender el PC al terminar todos los trabajos</translation>
    </message>
    <message>
        <source>Turn off PS2 when e&amp;xiting this GUI</source>
        <translation>Apagar la PS2 al salir del p&amp;rograma</translation>
    </message>
    <message>
        <source>&amp;Keep GUI windows on top of other windows</source>
        <translation>&amp;Mantener las ventanas por encima de las demás</translation>
    </message>
    <message>
        <source>Turn off s&amp;ystem tray balloon tips</source>
        <translation>Desactivar los globos de aviso de la &amp;bandeja del sistema</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>&amp;Enable</source>
        <translation>&amp;Activar</translation>
    </message>
    <message>
        <source>Paints the windows in the colours chosen with Fore and Back.</source>
        <translation>Pinta las ventanas con los colores elegidos en Texto y Fondo.</translation>
    </message>
    <message>
        <source>&amp;Fore</source>
        <translation>&amp;Texto</translation>
    </message>
    <message>
        <source>Chooses the colour of the text.</source>
        <translation>Elige el color del texto.</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Fondo</translation>
    </message>
    <message>
        <source>Chooses the colour of the background.</source>
        <translation>Elige el color del fondo.</translation>
    </message>
    <message>
        <source>&amp;Classic font</source>
        <translation>Fuente c&amp;lásica</translation>
    </message>
    <message>
        <source>Draws the windows in Tahoma 8.25 instead of the desktop&apos;s font.</source>
        <translation>Muestra las ventanas con Tahoma 8.25 en lugar de la fuente del escritorio.</translation>
    </message>
    <message>
        <source>Game &amp;ISO directory:</source>
        <translation>Carpeta de ISO de &amp;juegos:</translation>
    </message>
    <message>
        <source>Game ISO directory</source>
        <translation>Carpeta de ISO de juegos</translation>
    </message>
    <message>
        <source>The folder the dialogs for game images open in.</source>
        <translation>La carpeta en la que se abren los cuadros de diálogo de imágenes de juegos.</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Choose the Game ISO directory</source>
        <translation>Elegir la carpeta de ISO de juegos</translation>
    </message>
    <message>
        <source>Opens a folder dialog to choose the folder of the game images.</source>
        <translation>Abre un cuadro de diálogo para elegir la carpeta de las imágenes de juegos.</translation>
    </message>
    <message>
        <source>&amp;Application Data Path</source>
        <translation>Ruta de dat&amp;os de aplicación</translation>
    </message>
    <message>
        <source>Application Data Path</source>
        <translation>Ruta de datos de aplicación</translation>
    </message>
    <message>
        <source>The folder that holds hdl_dump&apos;s settings file.</source>
        <translation>La carpeta que contiene el archivo de configuración de hdl_dump.</translation>
    </message>
    <message>
        <source>Choose the Application Data Path</source>
        <translation>Elegir la ruta de datos de aplicación</translation>
    </message>
    <message>
        <source>Opens a folder dialog to choose the folder of hdl_dump&apos;s settings file.</source>
        <translation>Abre un cuadro de diálogo para elegir la carpeta del archivo de configuración de hdl_dump.</translation>
    </message>
    <message>
        <source>&amp;Verify each install by reading it back</source>
        <translation>&amp;Verificar cada instalación releyéndola</translation>
    </message>
    <message>
        <source>Reads each installed or copied game back with hdl_dump and compares it with its image, byte for byte.</source>
        <translation>Vuelve a leer con hdl_dump cada juego instalado o copiado y lo compara byte a byte con su imagen.</translation>
    </message>
    <message>
        <source>hdl_dump&apos;s folder</source>
        <translation>carpeta de hdl_dump</translation>
    </message>
    <message>
        <source>Read-back folder</source>
        <translation>Carpeta de relectura</translation>
    </message>
    <message>
        <source>The folder a game is read back into to be compared; it needs room for the largest game.</source>
        <translation>La carpeta en la que se relee un juego para compararlo; necesita espacio para el juego más grande.</translation>
    </message>
    <message>
        <source>Choose the read-back folder</source>
        <translation>Elegir la carpeta de relectura</translation>
    </message>
    <message>
        <source>Opens a folder dialog to choose the folder games are read back into.</source>
        <translation>Abre un cuadro de diálogo para elegir la carpeta en la que se releen los juegos.</translation>
    </message>
    <message>
        <source>&amp;Refresh </source>
        <translation>&amp;Actualizar </translation>
    </message>
    <message>
        <source>Disks and console</source>
        <translation>Discos y consola</translation>
    </message>
    <message>
        <source>The hard disks of this PC and the console in the IP box; Format Drive, Backup TOC and Restore TOC act on the one chosen.</source>
        <translation>Los discos duros de este PC y la consola del cuadro IP; Formatear disco, Copia de seguridad y Restaurar TOC (la tabla de contenido del disco) actúan sobre el elegido.</translation>
    </message>
    <message>
        <source>Format a HDD for HDLoader use:</source>
        <translation>Formatear un disco duro para HDLoader:</translation>
    </message>
    <message>
        <source>&amp;Format Drive</source>
        <translation>&amp;Formatear disco</translation>
    </message>
    <message>
        <source>Backup HDD TOC:</source>
        <translation>Copia de seguridad de la TOC del disco:</translation>
    </message>
    <message>
        <source>&amp;Backup TOC</source>
        <translation>&amp;Copia de seguridad</translation>
    </message>
    <message>
        <source>Restore HDD TOC:</source>
        <translation>Restaurar la TOC del disco:</translation>
    </message>
    <message>
        <source>R&amp;estore TOC</source>
        <translation>&amp;Restaurar TOC</translation>
    </message>
    <message>
        <source>&amp;Save and Exit</source>
        <translation>&amp;Guardar y salir</translation>
    </message>
    <message>
        <source>Exit &amp;without Saving</source>
        <translation>Salir si&amp;n guardar</translation>
    </message>
    <message>
        <source>&amp;Use Defaults</source>
        <translation>&amp;Usar valores predeterminados</translation>
    </message>
</context>
<context>
    <name>frmStatus</name>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Current Job</source>
        <translation>Trabajo actual</translation>
    </message>
    <message>
        <source>The current job&apos;s percentage.</source>
        <translation>El porcentaje del trabajo actual.</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>n/d</translation>
    </message>
    <message>
        <source>The time the current job has left.</source>
        <translation>El tiempo que le queda al trabajo actual.</translation>
    </message>
    <message>
        <source>Overall Completion</source>
        <translation>Progreso total</translation>
    </message>
    <message>
        <source>The percentage of the whole run.</source>
        <translation>El porcentaje de toda la ejecución.</translation>
    </message>
    <message>
        <source>Currently on Job X of X</source>
        <translation>Trabajo X de X en curso</translation>
    </message>
    <message>
        <source>Which job of how many is running.</source>
        <translation>Qué trabajo de cuántos se está ejecutando.</translation>
    </message>
    <message>
        <source>The running job&apos;s command line, or the game being installed.</source>
        <translation>La línea de comandos del trabajo en curso, o el juego que se está instalando.</translation>
    </message>
    <message>
        <source>&amp;Verify installs</source>
        <translation>&amp;Verificar instalaciones</translation>
    </message>
    <message>
        <source>Reads each install of this run back and compares it with its image.</source>
        <translation>Vuelve a leer cada instalación de esta ejecución y la compara con su imagen.</translation>
    </message>
    <message>
        <source>  When all jobs are complete:</source>
        <translation>  Al terminar todos los trabajos:</translation>
    </message>
    <message>
        <source>Shutdown &amp;PS2</source>
        <translation>Apagar &amp;PS2</translation>
    </message>
    <message>
        <source>Turns the PS2 off at the end of the run.</source>
        <translation>Apaga la PS2 al final de la ejecución.</translation>
    </message>
    <message>
        <source>Shut&amp;down PC</source>
        <translation>&amp;Apagar PC</translation>
    </message>
    <message>
        <source>Shuts this PC down at the end of the run.</source>
        <translation>Apaga este PC al final de la ejecución.</translation>
    </message>
    <message>
        <source>Stand&amp;by PC</source>
        <translation>&amp;Suspender PC</translation>
    </message>
    <message>
        <source>Puts this PC in standby at the end of the run.</source>
        <translation>Suspende este PC al final de la ejecución.</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Stops the run: the tool removes what it had begun.</source>
        <translation>Detiene la ejecución: la herramienta elimina lo que había empezado.</translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation>&amp;Minimizar</translation>
    </message>
    <message>
        <source>Speed: n/a</source>
        <translation>Velocidad: n/d</translation>
    </message>
    <message>
        <source>The transfer speed.</source>
        <translation>La velocidad de transferencia.</translation>
    </message>
    <message>
        <source>The console has not answered for a minute.</source>
        <translation>La consola lleva un minuto sin responder.</translation>
    </message>
    <message>
        <source>&amp;Keep waiting</source>
        <translation>Seguir &amp;esperando</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>&amp;End Now</source>
        <translation>&amp;Terminar ya</translation>
    </message>
</context>
<context>
    <name>gantrel::AboutWindow</name>
    <message>
        <source>In use: %1</source>
        <translation>En uso: %1</translation>
    </message>
    <message>
        <source>Its version is read once the command running now has ended.</source>
        <translation>Su versión se leerá cuando termine el comando que se está ejecutando.</translation>
    </message>
    <message>
        <source>Thanks to everyone who contributed ideas and reported faults along the way. Special thanks to Mira for her help with debugging, and to Tomasz for answering my questions.</source>
        <translation>Gracias a todos los que aportaron ideas e informaron de fallos a lo largo del camino. Un agradecimiento especial a Mira por su ayuda con la depuración, y a Tomasz por responder a mis preguntas.</translation>
    </message>
</context>
<context>
    <name>gantrel::ActivityView</name>
    <message>
        <source>(its usage text could not be read)</source>
        <translation>(no se pudo leer su texto de uso)</translation>
    </message>
    <message>
        <source>Using %1
%2</source>
        <extracomment>%1 is the tool&apos;s path, %2 the version it reports, on a line of its own.</extracomment>
        <translation>En uso: %1
%2</translation>
    </message>
</context>
<context>
    <name>gantrel::CompatFlagsMenu</name>
    <message>
        <source>1: Slow HDD Access</source>
        <extracomment>The HD Loader compatibility flags, by their number (the number stays in front).</extracomment>
        <translation>1: Acceso lento al disco duro</translation>
    </message>
    <message>
        <source>2: No DVD9 Support</source>
        <translation>2: Sin compatibilidad con DVD9</translation>
    </message>
    <message>
        <source>3: Kill HD Loader</source>
        <translation>3: Cerrar HD Loader</translation>
    </message>
    <message>
        <source>4: Date/time fix 2</source>
        <translation>4: Corrección de fecha/hora 2</translation>
    </message>
    <message>
        <source>5: Date/time fix 3</source>
        <translation>5: Corrección de fecha/hora 3</translation>
    </message>
    <message>
        <source>6: No Network Support</source>
        <translation>6: Sin compatibilidad de red</translation>
    </message>
    <message>
        <source>7: Disable CzC Patch</source>
        <translation>7: Desactivar parche CzC</translation>
    </message>
    <message>
        <source>8: Soul Calibur 2 / Suikoden V</source>
        <translation>8: Soul Calibur 2 / Suikoden V</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
</context>
<context>
    <name>gantrel::FileOpener</name>
    <message>
        <source>This is no disc image Gantrel can open:</source>
        <translation>Esto no es una imagen de disco que Gantrel pueda abrir:</translation>
    </message>
    <message>
        <source>These are no disc images Gantrel can open:</source>
        <translation>Estas no son imágenes de disco que Gantrel pueda abrir:</translation>
    </message>
</context>
<context>
    <name>gantrel::GameListModel</name>
    <message>
        <source>Game Title</source>
        <translation>Título del juego</translation>
    </message>
    <message>
        <source>Startup</source>
        <extracomment>Column title: the game&apos;s startup file, such as SLUS_200.62.</extracomment>
        <translation>Arranque</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Type</source>
        <extracomment>Column title: the game&apos;s media type, CD or DVD.</extracomment>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Flags</source>
        <extracomment>Column title: the game&apos;s compatibility flags.</extracomment>
        <translation>Indicadores</translation>
    </message>
</context>
<context>
    <name>gantrel::GameListPanel</name>
    <message>
        <source>ISO Files</source>
        <translation>Archivos ISO</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>rename &quot;%1&quot; to &quot;%2&quot;</source>
        <extracomment>Completes &quot;hdl_dump could not ...: &lt;the tool&apos;s words&gt;&quot;. %1: the old title, %2: the new one.</extracomment>
        <translation>cambiar el nombre de &quot;%1&quot; a &quot;%2&quot;</translation>
    </message>
    <message>
        <source>The disk does not list &quot;%1&quot; after the rename.</source>
        <translation>El disco no incluye &quot;%1&quot; tras el cambio de nombre.</translation>
    </message>
    <message>
        <source>This command does not support multiple games.</source>
        <translation>Este comando no admite varios juegos.</translation>
    </message>
    <message>
        <source>Job added to job queue</source>
        <translation>Trabajo añadido a la cola de trabajos</translation>
    </message>
    <message>
        <source>Choose the image to compare &quot;%1&quot; with</source>
        <translation>Elija la imagen con la que comparar &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Please enter the IP address of the PS2 console to copy the selected game to.</source>
        <translation>Escriba la dirección IP de la consola PS2 a la que copiar el juego seleccionado.</translation>
    </message>
    <message>
        <source>Destination IP Address</source>
        <translation>Dirección IP de destino</translation>
    </message>
    <message>
        <source>The address you entered matches the source PS2 address. Try again.</source>
        <translation>La dirección indicada coincide con la de la PS2 de origen. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Are you sure you would like to permanently delete the following game(s)?</source>
        <translation>¿Seguro que desea eliminar definitivamente los siguientes juegos?</translation>
    </message>
    <message>
        <source>delete &quot;%1&quot;</source>
        <extracomment>Completes &quot;hdl_dump could not ...: &lt;the tool&apos;s words&gt;&quot;. %1: the game&apos;s title.</extracomment>
        <translation>eliminar &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is still on the disk after the delete.</source>
        <translation>&quot;%1&quot; sigue en el disco tras eliminarlo.</translation>
    </message>
    <message>
        <source>%1 deleted from HDD</source>
        <translation>%1 eliminado del disco duro</translation>
    </message>
</context>
<context>
    <name>gantrel::InstallPanel</name>
    <message>
        <source>ISO Files (*.iso)</source>
        <translation>Archivos ISO (*.iso)</translation>
    </message>
    <message>
        <source>CUE Files (*.cue)</source>
        <translation>Archivos CUE (*.cue)</translation>
    </message>
    <message>
        <source>Nero Burning Image (*.nrg)</source>
        <translation>Imagen de Nero Burning (*.nrg)</translation>
    </message>
    <message>
        <source>RecordNow! Global Image (*.gi)</source>
        <translation>Imagen global de RecordNow! (*.gi)</translation>
    </message>
    <message>
        <source>Sony CD/DVD Generator&apos;s Intermediate (*.iml)</source>
        <translation>Intermedio de Sony CD/DVD Generator (*.iml)</translation>
    </message>
    <message>
        <source>Add a Folder of Images to the Job Queue...</source>
        <translation>Añadir una carpeta de imágenes a la cola de trabajos...</translation>
    </message>
    <message>
        <source>The tool keeps the first %1 bytes of a title.</source>
        <translation>La herramienta conserva los primeros %1 bytes de un título.</translation>
    </message>
    <message>
        <source>The tool keeps the first %1 bytes of a title: &quot;%2&quot; will be cut, and the game will be called &quot;%3&quot;.</source>
        <translation>La herramienta conserva los primeros %1 bytes de un título: &quot;%2&quot; se recortará y el juego se llamará &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Add the images of a folder to the job queue</source>
        <translation>Añadir las imágenes de una carpeta a la cola de trabajos</translation>
    </message>
    <message>
        <source>Please select an ISO to install.</source>
        <translation>Seleccione una ISO que instalar.</translation>
    </message>
    <message>
        <source>Please select an optical drive with a PS2 game cd\dvd in it.</source>
        <translation>Seleccione una unidad óptica que contenga un CD o DVD de juego de PS2.</translation>
    </message>
    <message>
        <source>Please enter a name for the game to be added.</source>
        <translation>Escriba un nombre para el juego que se va a añadir.</translation>
    </message>
    <message>
        <source>Installing %1</source>
        <translation>Instalando %1</translation>
    </message>
    <message>
        <source>Currently on Job 1 of 1</source>
        <translation>Trabajo 1 de 1 en curso</translation>
    </message>
    <message>
        <source>Installation of %1 complete!</source>
        <translation>¡Instalación de %1 completada!</translation>
    </message>
    <message>
        <source>Job added to job queue</source>
        <translation>Trabajo añadido a la cola de trabajos</translation>
    </message>
    <message>
        <source>Please enter a name for the game.</source>
        <translation>Escriba un nombre para el juego.</translation>
    </message>
</context>
<context>
    <name>gantrel::JobList</name>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Tarea</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>The column of a job&apos;s game name.</extracomment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Startup</source>
        <extracomment>The column of a game&apos;s startup file (SLUS_123.45).</extracomment>
        <translation>Arranque</translation>
    </message>
    <message>
        <source>Type</source>
        <extracomment>The column of a game&apos;s media type (CD-ROM, DVD-ROM).</extracomment>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Flags</source>
        <extracomment>The column of a game&apos;s compatibility flags.</extracomment>
        <translation>Indicadores</translation>
    </message>
</context>
<context>
    <name>gantrel::JobQueuePanel</name>
    <message>
        <source>1 job of the queue has not been completed. Clear the job queue anyway? They cannot be brought back.</source>
        <translation>1 trabajo de la cola no se ha completado. ¿Vaciar la cola de trabajos de todos modos? No se podrá recuperar.</translation>
    </message>
    <message>
        <source>%1 jobs of the queue have not been completed. Clear the job queue anyway? They cannot be brought back.</source>
        <translation>%1 trabajos de la cola no se han completado. ¿Vaciar la cola de trabajos de todos modos? No se podrán recuperar.</translation>
    </message>
    <message>
        <source>Make changes and click OK to save.</source>
        <translation>Haga los cambios y pulse Aceptar para guardarlos.</translation>
    </message>
    <message>
        <source>Edit command</source>
        <translation>Editar comando</translation>
    </message>
</context>
<context>
    <name>gantrel::JobRunner</name>
    <message>
        <source>%1 complete</source>
        <extracomment>Jobs of a run of the queue, in &quot;4 jobs: 3 complete, 1 failed&quot;.</extracomment>
        <translation>%1 completado(s)</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>%1 fallido(s)</translation>
    </message>
    <message>
        <source>%1 aborted</source>
        <translation>%1 cancelado(s)</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the parts of &quot;4 jobs: 3 complete, 1 failed&quot;.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>1 job: %1</source>
        <translation>1 trabajo: %1</translation>
    </message>
    <message>
        <source>%1 jobs: %2</source>
        <translation>%1 trabajos: %2</translation>
    </message>
    <message>
        <source>job %1</source>
        <extracomment>Names a job of the queue in the sentence that tells of a clash of titles.</extracomment>
        <translation>trabajo %1</translation>
    </message>
    <message>
        <source>Some jobs would clash on the disk:</source>
        <translation>Algunos trabajos entrarían en conflicto en el disco:</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <extracomment>After the first ten clashes of titles: the number of those not listed.</extracomment>
        <translation>... y %1 más.</translation>
    </message>
    <message>
        <source>Start the job queue anyway?</source>
        <translation>¿Iniciar la cola de trabajos de todos modos?</translation>
    </message>
    <message>
        <source>Currently on Job %1 of %2</source>
        <translation>Trabajo %1 de %2 en curso</translation>
    </message>
</context>
<context>
    <name>gantrel::MainWindow</name>
    <message>
        <source>Settings &amp;&amp; Tools</source>
        <translation>Configuración &amp;&amp; herramientas</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Show Status Window</source>
        <translation>Mostrar ventana de estado</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Maximize</source>
        <extracomment>The tray menu&apos;s entry that shows the hidden main window again.</extracomment>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>A transfer is running. Exit anyway? %1 is stopped the way Ctrl+C stops it, and the game it is writing is removed.</source>
        <translation>Hay una transferencia en curso. ¿Salir de todos modos? %1 se detendrá como lo detiene Ctrl+C, y se eliminará el juego que está escribiendo.</translation>
    </message>
</context>
<context>
    <name>gantrel::SettingsWindow</name>
    <message>
        <source>&amp;HDL_Dump</source>
        <translation>H&amp;DL_Dump</translation>
    </message>
    <message>
        <source>&amp;GUI</source>
        <translation>&amp;Interfaz</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all of your settings to default for both hdl_dump and the GUI?</source>
        <translation>¿Seguro que desea restablecer los valores predeterminados de toda la configuración, tanto de hdl_dump como de la interfaz?</translation>
    </message>
</context>
<context>
    <name>gantrel::StatusWindow</name>
    <message>
        <source>Current Job</source>
        <translation>Trabajo actual</translation>
    </message>
    <message>
        <source>Overall Completion</source>
        <translation>Progreso total</translation>
    </message>
    <message>
        <source>Stopping %1: it ends at its next step and removes what it had begun.</source>
        <translation>Deteniendo %1: terminará en su siguiente paso y eliminará lo que había empezado.</translation>
    </message>
    <message>
        <source>%1 has not stopped yet. End Now ends it at once, which can leave a half-written game on the disk.</source>
        <translation>%1 aún no se ha detenido. Terminar ya lo finaliza de inmediato, lo que puede dejar un juego a medio escribir en el disco.</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>The status window&apos;s caption before the first progress report.</extracomment>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Time remaining n/a</source>
        <extracomment>No figure yet: &quot;n/a&quot; stands for &quot;not available&quot;.</extracomment>
        <translation>Tiempo restante n/d</translation>
    </message>
    <message>
        <source>Speed: n/a</source>
        <extracomment>No figure yet: &quot;n/a&quot; stands for &quot;not available&quot;.</extracomment>
        <translation>Velocidad: n/d</translation>
    </message>
</context>
<context>
    <name>gantrel::TargetPanel</name>
    <message>
        <source>&amp;Refresh PS2</source>
        <translation>Actuali&amp;zar PS2</translation>
    </message>
    <message>
        <source>&amp;Refresh HDD</source>
        <translation>Actuali&amp;zar HDD</translation>
    </message>
    <message>
        <source>No PS2 formatted HDD&apos;s were found on your system.</source>
        <translation>No se encontró en el sistema ningún disco duro con formato de PS2.</translation>
    </message>
    <message>
        <source>Name the PS2 disk yourself: a device such as /dev/sdc, or a disk image?</source>
        <translation>¿Desea indicar usted mismo el disco de PS2: un dispositivo como /dev/sdc o una imagen de disco?</translation>
    </message>
    <message>
        <source>PS2 disk or disk image</source>
        <translation>Disco de PS2 o imagen de disco</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>No hard-drive selected.</source>
        <translation>No se ha seleccionado ningún disco duro.</translation>
    </message>
    <message>
        <source>Please enter the IP address of your PlayStation2.</source>
        <translation>Escriba la dirección IP de su PlayStation 2.</translation>
    </message>
    <message>
        <source>%1 could not read %2: it lists a disk of 0 MB. The disk may have been removed or may not be connected any more.</source>
        <extracomment>%1: the tool&apos;s file name, such as hdl_dump, %2: the disk&apos;s device.</extracomment>
        <translation>%1 no pudo leer %2: indica un disco de 0 MB. Puede que el disco se haya retirado o que ya no esté conectado.</translation>
    </message>
    <message>
        <source>read %1</source>
        <extracomment>Completes &quot;hdl_dump could not ...: &lt;the tool&apos;s words&gt;&quot;. %1: the disk&apos;s device or the console&apos;s address.</extracomment>
        <translation>leer %1</translation>
    </message>
    <message>
        <source>To open it, join the group &quot;%1&quot; that owns it, then log in again.</source>
        <extracomment>%1: the name of a group of the system&apos;s users, such as &quot;disk&quot;.</extracomment>
        <translation>Para abrirlo, únase al grupo &quot;%1&quot;, propietario del disco, y vuelva a iniciar sesión.</translation>
    </message>
</context>
<context>
    <name>gantrel::ToolGateway</name>
    <message>
        <source>Unexpected error.</source>
        <translation>Error inesperado.</translation>
    </message>
    <message>
        <source>The %1 in use has no &quot;%2&quot; command, so this cannot be done with it.</source>
        <extracomment>%1 is the tool&apos;s name and version (&quot;hdl_dump 0.9.2&quot;), %2 one of its commands.</extracomment>
        <translation>El %1 en uso no tiene el comando &quot;%2&quot;, así que no se puede hacer esto con él.</translation>
    </message>
    <message>
        <source>An unknown error has occurred. Please try restarting the program and make sure to close %1 by pressing CTRL+ALT+DEL.</source>
        <extracomment>%1 is the tool&apos;s file name.</extracomment>
        <translation>Se ha producido un error desconocido. Reinicie el programa y asegúrese de cerrar %1 pulsando CTRL+ALT+SUPR.</translation>
    </message>
</context>
</TS>
