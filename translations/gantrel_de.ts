<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BrowseFrame</name>
    <message>
        <source>Browse, Backup, and Delete - 0 Games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Games on the disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to H&amp;DD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to PS&amp;2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to P&amp;C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&amp;elete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veri&amp;fy against image...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reads the selected game back from the disk and compares it with an image file, byte for byte.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InstallFrame</name>
    <message>
        <source>Install</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISO &amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISO file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bro&amp;wse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optical &amp;Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optical drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ma&amp;ke ISO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Game Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0/64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bytes of the name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;tartup File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;ype:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Si&amp;ze:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Compatibility Flags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install &amp;Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Job &amp;Queue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JobQueueFrame</name>
    <message>
        <source>Job Queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right mouse-click to view and/or edit the command-line used for the selected job.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Go Back to Main Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jobs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start Job Queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove Job</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear Jobs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TargetFrame</name>
    <message>
        <source>Playstation 2 Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;LAN - Networked PS2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locally connected PS2 &amp;HDD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  I&amp;P:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PS2 disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Refresh PS2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another device or disk image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sh&amp;utdown PS2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk space used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk space</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source> About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gantrel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hdl_dump project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the hdl_dump project&apos;s page in the web browser.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GUI Release Thread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens Gantrel&apos;s documentation in the web browser.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>https://github.com/gantrel/gantrel/issues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the page of Gantrel&apos;s issues, where faults are reported, in the web browser.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hdl_dump Gantrel uses.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hdl_dump</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recommended version of hdld_svr.elf to use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hdld_svr v0.8.5</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source> Gantrel v1.0b by quenbry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Browse, Backup, Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Job Queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Settings &amp;&amp; Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View HDL_Dump Activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDL_Dump Activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;ommand:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tool output</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmSettings</name>
    <message>
        <source> Settings &amp; Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings &amp; Tools pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Auto-Throttle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Enable ASPI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Limit to 28bit  (HDD is &lt;= 128GB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use &amp;Compression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use To&amp;xicOS Partition Naming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hdl_dump &amp;program:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>found by Gantrel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hdl_dump program Gantrel runs; empty: hdl_dump or hdl-dump beside Gantrel, else the first on PATH.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ch&amp;oose...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the hdl_dump program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens a file dialog to choose the hdl_dump program, which is then run once to read its version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target &amp;kbps:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rate hdl_dump aims at while it sends a game to the console, in kilobits per second.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Disc Database File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list of games hdl_dump knows by their discs (hdl_dump.list); empty: the one beside its settings file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the Disc Database File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens a file dialog to choose hdl_dump.list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn &amp;off PS2 after all jobs are complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shut&amp;down PC when all jobs are complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Put PC in Standby when all jobs are complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off PS2 when e&amp;xiting this GUI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keep GUI windows on top of other windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off s&amp;ystem tray balloon tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paints the windows in the colours chosen with Fore and Back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chooses the colour of the text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chooses the colour of the background.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Classic font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draws the windows in Tahoma 8.25 instead of the desktop&apos;s font.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game &amp;ISO directory:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game ISO directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder the dialogs for game images open in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the Game ISO directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens a folder dialog to choose the folder of the game images.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Application Data Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application Data Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder that holds hdl_dump&apos;s settings file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the Application Data Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens a folder dialog to choose the folder of hdl_dump&apos;s settings file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Verify each install by reading it back into:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reads each installed or copied game back with hdl_dump and compares it with its image, byte for byte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hdl_dump&apos;s folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read-back folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder a game is read back into to be compared; it needs room for the largest game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the read-back folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens a folder dialog to choose the folder games are read back into.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Refresh </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disks and console</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hard disks of this PC and the console in the IP box; Format Drive, Backup TOC and Restore TOC act on the one chosen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format a HDD for HDLoader use:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Format Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup HDD TOC:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Backup TOC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore HDD TOC:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R&amp;estore TOC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save and Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit &amp;without Saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Use Defaults</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmStatus</name>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Job</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current job&apos;s percentage.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n/a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time the current job has left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overall Completion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The percentage of the whole run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currently on Job X of X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which job of how many is running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The running job&apos;s command line, or the game being installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Verify installs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reads each install of this run back and compares it with its image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  When all jobs are complete:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shutdown &amp;PS2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turns the PS2 off at the end of the run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shut&amp;down PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shuts this PC down at the end of the run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stand&amp;by PC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puts this PC in standby at the end of the run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stops the run: the tool removes what it had begun.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed: n/a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transfer speed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The console has not answered for a minute.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keep waiting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;End Now</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
