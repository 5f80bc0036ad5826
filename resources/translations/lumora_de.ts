<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Accessibility</name>
    <message>
        <source>not checked</source>
        <translation>nicht markiert</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>checked</source>
        <translation>markiert</translation>
    </message>
</context>
<context>
    <name>ChartControl</name>
    <message>
        <source>Biorhythm chart</source>
        <translation>Biorhythmus-Diagramm</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Next critical day: %1.</source>
        <translation>Nächster kritischer Tag: %1.</translation>
    </message>
    <message>
        <source>The chart could not be printed</source>
        <translation>Das Diagramm konnte nicht gedruckt werden</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Today, %1.</source>
        <translation>Heute, %1.</translation>
    </message>
    <message>
        <source>critical</source>
        <translation>kritisch</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>ChartModule</name>
    <message>
        <source>The chart windows could not be found</source>
        <translation>Die Diagrammfenster wurden nicht gefunden</translation>
    </message>
    <message>
        <source>The chart windows could not be loaded: %1</source>
        <translation>Die Diagrammfenster konnten nicht geladen werden: %1</translation>
    </message>
</context>
<context>
    <name>CommandWords</name>
    <message>
        <source>%1 goes before the command word</source>
        <translation>%1 steht vor dem Befehlswort</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 ist zweimal angegeben</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 nimmt keinen Wert</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>give the %1</source>
        <translation>geben Sie die %1 an</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>Commands (after the options; none opens a window; only import writes the birthday file):</source>
        <translation>Befehle (nach den Optionen; keiner öffnet ein Fenster; nur import schreibt die Geburtstagsdatei):</translation>
    </message>
    <message>
        <source>DATE is yyyy-mm-dd (default today); D is 1 to %1 days (default %2).</source>
        <translation>DATE ist JJJJ-MM-TT (vorgegeben heute); D ist 1 bis %1 Tage (vorgegeben %2).</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; the commands are %2 (see lumora --help)</source>
        <translation>unbekannter Befehl „%1“; die Befehle sind %2 (siehe lumora --help)</translation>
    </message>
    <message>
        <source>the output could not be written.</source>
        <translation>die Ausgabe konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date (yyyy-mm-dd)</source>
        <translation>„%1“ ist kein gültiges Datum (JJJJ-MM-TT)</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>give --slot or --name, not both</source>
        <translation>geben Sie --slot oder --name an, nicht beide</translation>
    </message>
    <message>
        <source>no birthday has the name &quot;%1&quot;</source>
        <translation>kein Geburtstag hat den Namen „%1“</translation>
    </message>
    <message>
        <source>%1 birthdays have the name &quot;%2&quot; (slots %3); choose one with --slot</source>
        <translation>%1 Geburtstage haben den Namen „%2“ (Plätze %3); wählen Sie einen mit --slot</translation>
    </message>
    <message>
        <source>give --slot N or --name NAME</source>
        <translation>geben Sie --slot N oder --name NAME an</translation>
    </message>
    <message>
        <source>--slot needs a whole number, not &apos;%1&apos;</source>
        <translation>--slot braucht eine ganze Zahl, nicht „%1“</translation>
    </message>
    <message>
        <source>no birthday has slot %1</source>
        <translation>kein Geburtstag hat den Platz %1</translation>
    </message>
    <message>
        <source>--days needs a whole number from 1 to %1, not &apos;%2&apos;</source>
        <translation>--days braucht eine ganze Zahl von 1 bis %1, nicht „%2“</translation>
    </message>
    <message>
        <source>the range goes past 9999-12-31</source>
        <translation>der Zeitraum reicht über den 9999-12-31 hinaus</translation>
    </message>
    <message>
        <source>give --slot twice, once for each of the two people</source>
        <translation>geben Sie --slot zweimal an, einmal für jede der beiden Personen</translation>
    </message>
    <message>
        <source>columns read: %1</source>
        <translation>gelesene Spalten: %1</translation>
    </message>
    <message>
        <source>no people found</source>
        <translation>keine Personen gefunden</translation>
    </message>
    <message>
        <source>(%1 added before)</source>
        <translation>(%1 davor hinzugefügt)</translation>
    </message>
    <message>
        <source>added</source>
        <translation>hinzugefügt</translation>
    </message>
    <message>
        <source>skipped: %1</source>
        <translation>übersprungen: %1</translation>
    </message>
    <message>
        <source>one line per birthday, in the list&apos;s order</source>
        <translation>eine Zeile je Geburtstag, in der Reihenfolge der Liste</translation>
    </message>
    <message>
        <source>CSV: the critical days of one person or everyone</source>
        <translation>CSV: die kritischen Tage einer Person oder aller</translation>
    </message>
    <message>
        <source>iCalendar file (- for standard output): everyone&apos;s critical days and birthdays</source>
        <translation>iCalendar-Datei (- für die Standardausgabe): kritische Tage und Geburtstage aller</translation>
    </message>
    <message>
        <source>calendar file to write (FILE)</source>
        <translation>zu schreibende Kalenderdatei (FILE)</translation>
    </message>
    <message>
        <source>CSV: everyone&apos;s birthdays to come, by date then slot (D default 30)</source>
        <translation>CSV: die anstehenden Geburtstage aller, nach Datum, dann Platz (D vorgegeben 30)</translation>
    </message>
    <message>
        <source>CSV: how far two people&apos;s rhythms agree, per rhythm and mean</source>
        <translation>CSV: wie weit die Rhythmen zweier Personen übereinstimmen, je Rhythmus und im Mittel</translation>
    </message>
    <message>
        <source>people from a vCard or CSV file: one line each, added or skipped and why; appended unless --dry-run</source>
        <translation>Personen aus einer vCard- oder CSV-Datei: je eine Zeile, hinzugefügt oder übersprungen und warum; angefügt außer mit --dry-run</translation>
    </message>
    <message>
        <source>address book file to read (FILE)</source>
        <translation>zu lesende Adressbuchdatei (FILE)</translation>
    </message>
    <message>
        <source>PDF (- for standard output): a year planner, a month a page, of everyone or the slots given</source>
        <translation>PDF (- für die Standardausgabe): ein Jahresplaner, ein Monat je Seite, für alle oder die angegebenen Plätze</translation>
    </message>
    <message>
        <source>PDF file to write (FILE)</source>
        <translation>zu schreibende PDF-Datei (FILE)</translation>
    </message>
    <message>
        <source>give the year with --year YYYY</source>
        <translation>geben Sie das Jahr mit --year YYYY an</translation>
    </message>
    <message>
        <source>the year &quot;%1&quot; is not one from 1 to 9999</source>
        <translation>das Jahr „%1“ liegt nicht zwischen 1 und 9999</translation>
    </message>
    <message>
        <source>Usage: lumora [--data-dir DIR] %1</source>
        <translation>Aufruf: lumora [--data-dir ORDNER] %1</translation>
    </message>
    <message>
        <source>lumora WORD --help shows one word&apos;s usage.</source>
        <translation>lumora WORT --help zeigt den Aufruf eines Worts.</translation>
    </message>
    <message>
        <source>warning: an old birthday file could not be imported and was left in place: %1</source>
        <translation>Warnung: eine alte Geburtstagsdatei konnte nicht importiert werden und blieb, wo sie war: %1</translation>
    </message>
    <message>
        <source>an old birthday file was imported with a repair: %1</source>
        <translation>eine alte Geburtstagsdatei wurde mit einer Reparatur importiert: %1</translation>
    </message>
    <message>
        <source>old birthday files imported into the new %1: %2</source>
        <translation>alte Geburtstagsdateien in die neue %1 importiert: %2</translation>
    </message>
    <message>
        <source>CSV: the three rhythms&apos; values, day by day (--extra: and the extra cycles&apos;)</source>
        <translation>CSV: die Werte der drei Rhythmen, Tag für Tag (--extra: und die der zusätzlichen Zyklen)</translation>
    </message>
    <message>
        <source>this command needs the window program, which was not loaded</source>
        <translation>dieser Befehl braucht das Fensterprogramm, das nicht geladen wurde</translation>
    </message>
    <message>
        <source>the birth date of slot %1 is not a date</source>
        <translation>das Geburtsdatum von Platz %1 ist kein Datum</translation>
    </message>
</context>
<context>
    <name>CoreMessages</name>
    <message>
        <source>Birthdays processed:</source>
        <translation>Geburtstage verarbeitet:</translation>
    </message>
    <message>
        <source>Birthdays purged:</source>
        <translation>Geburtstage bereinigt:</translation>
    </message>
    <message>
        <source>Birthdays backed up:</source>
        <translation>Geburtstage gesichert:</translation>
    </message>
    <message>
        <source>Birthdays restored:</source>
        <translation>Geburtstage wiederhergestellt:</translation>
    </message>
    <message>
        <source>The birthday file is full: it already holds %1 records</source>
        <translation>Die Geburtstagsdatei ist voll: sie enthält bereits %1 Einträge</translation>
    </message>
    <message>
        <source>%1 is busy: another program is changing it; nothing was written</source>
        <translation>%1 ist belegt: ein anderes Programm ändert sie; nichts wurde geschrieben</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Dateizugriff verweigert</translation>
    </message>
    <message>
        <source>Invalid drive</source>
        <translation>Ungültiges Laufwerk</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lesen über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Ungültige Zahleneingabe</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Ein-/Ausgabefehler %1</translation>
    </message>
    <message>
        <source>The birthday file is damaged: %1 among its %2. The readable birthdays are listed; the details say what is wrong where.</source>
        <translation>Die Geburtstagsdatei ist beschädigt: %1 unter ihren %2. Die lesbaren Geburtstage sind aufgeführt; die Details sagen, was wo nicht stimmt.</translation>
    </message>
    <message>
        <source>physical</source>
        <translation>körperlich</translation>
    </message>
    <message>
        <source>emotional</source>
        <translation>emotional</translation>
    </message>
    <message>
        <source>intellectual</source>
        <translation>intellektuell</translation>
    </message>
    <message>
        <source>%1 turns %2 today</source>
        <translation>%1 wird heute %2</translation>
    </message>
    <message>
        <source>%1 turns %2 on %3</source>
        <translation>%1 wird am %3 %2</translation>
    </message>
    <message>
        <source>%1 has a triple critical day today (%2)</source>
        <translation>%1 hat heute einen dreifach kritischen Tag (%2)</translation>
    </message>
    <message>
        <source>%1 has a double critical day today (%2)</source>
        <translation>%1 hat heute einen doppelt kritischen Tag (%2)</translation>
    </message>
    <message>
        <source>%1 has a critical day today (%2)</source>
        <translation>%1 hat heute einen kritischen Tag (%2)</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 ist %2</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>a named pipe, not a file</source>
        <translation>eine benannte Pipe, keine Datei</translation>
    </message>
    <message>
        <source>a device, not a file</source>
        <translation>ein Gerät, keine Datei</translation>
    </message>
    <message>
        <source>a socket, not a file</source>
        <translation>ein Socket, keine Datei</translation>
    </message>
    <message>
        <source>a link to nothing</source>
        <translation>ein Verweis ins Leere</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>%1: the new %2 is in place, but may not be safe on disk yet</source>
        <translation>%1: die neue %2 ist an ihrem Platz, aber vielleicht noch nicht sicher auf dem Datenträger</translation>
    </message>
    <message>
        <source>The birthday file holds more than %1 records, more than a backup can number; nothing was backed up</source>
        <translation>Die Geburtstagsdatei enthält mehr als %1 Einträge, mehr als eine Sicherung nummerieren kann; es wurde nichts gesichert</translation>
    </message>
    <message>
        <source>%1 holds more than %2 records, more than the birthday file can hold; nothing was restored</source>
        <translation>%1 enthält mehr als %2 Einträge, mehr als die Geburtstagsdatei fassen kann; es wurde nichts wiederhergestellt</translation>
    </message>
    <message>
        <source>%1 (slot %2)</source>
        <translation>%1 (Platz %2)</translation>
    </message>
    <message>
        <source>a person without a name</source>
        <translation>einer Person ohne Namen</translation>
    </message>
    <message>
        <source>; the record of %1 may now be part old, part new: check it</source>
        <translation>; der Eintrag von %1 ist jetzt vielleicht teils alt, teils neu: bitte prüfen</translation>
    </message>
    <message>
        <source>; the new record of %1 may be left incomplete at the end of the file</source>
        <translation>; der neue Eintrag von %1 ist am Ende der Datei vielleicht unvollständig geblieben</translation>
    </message>
    <message>
        <source>%1, record %2: name length %3 read as 40</source>
        <translation>%1, Eintrag %2: Namenslänge %3 als 40 gelesen</translation>
    </message>
    <message>
        <source>%1, record %2: the birth date is not a date of the years 1 to 9999</source>
        <translation>%1, Eintrag %2: das Geburtsdatum ist kein Datum der Jahre 1 bis 9999</translation>
    </message>
    <message>
        <source>%1, record %2: slot number %3 read as %4</source>
        <translation>%1, Eintrag %2: Platznummer %3 als %4 gelesen</translation>
    </message>
    <message>
        <source>%1, record %2: slot number %3 read as deleted</source>
        <translation>%1, Eintrag %2: Platznummer %3 als gelöscht gelesen</translation>
    </message>
    <message>
        <source>%1, record %2: language %3 is none of English (0), French (1), Spanish (2)</source>
        <translation>%1, Eintrag %2: Sprache %3 ist weder Englisch (0) noch Französisch (1) noch Spanisch (2)</translation>
    </message>
    <message>
        <source>%1, record %2: span choice %3 with a length other than its %4 days</source>
        <translation>%1, Eintrag %2: Spannenwahl %3 mit einer anderen Länge als ihren %4 Tagen</translation>
    </message>
    <message>
        <source>%1, record %2: span choice %3 is none of one, three, six months (0, 1, 2)</source>
        <translation>%1, Eintrag %2: Spannenwahl %3 ist weder ein, drei noch sechs Monate (0, 1, 2)</translation>
    </message>
    <message>
        <source>%1: the last %2 bytes are not a whole record (size %3 is not a multiple of 57)</source>
        <translation>%1: die letzten %2 Bytes sind kein ganzer Eintrag (die Größe %3 ist kein Vielfaches von 57)</translation>
    </message>
    <message>
        <source>%1: more than %2 records; those from record %3 on cannot be shown or changed</source>
        <translation>%1: mehr als %2 Einträge; die ab Eintrag %3 können weder angezeigt noch geändert werden</translation>
    </message>
    <message numerus="yes">
        <source>%n old birthday file could not be imported and was left in place</source>
        <translation>
            <numerusform>%n alte Geburtstagsdatei konnte nicht importiert werden und blieb, wo sie war</numerusform>
            <numerusform>%n alte Geburtstagsdateien konnten nicht importiert werden und blieben, wo sie waren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n old birthday files could not be imported and were left in place</source>
        <translation>
            <numerusform>%n alte Geburtstagsdatei konnte nicht importiert werden und blieb, wo sie war</numerusform>
            <numerusform>%n alte Geburtstagsdateien konnten nicht importiert werden und blieben, wo sie waren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n old birthday file was imported with a repair</source>
        <translation>
            <numerusform>%n alte Geburtstagsdatei wurde mit einer Reparatur importiert</numerusform>
            <numerusform>%n alte Geburtstagsdateien wurden mit einer Reparatur importiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n old birthday files were imported with a repair</source>
        <translation>
            <numerusform>%n alte Geburtstagsdatei wurde mit einer Reparatur importiert</numerusform>
            <numerusform>%n alte Geburtstagsdateien wurden mit einer Reparatur importiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n birth date that is no date</source>
        <translation>
            <numerusform>%n Geburtsdatum, das kein Datum ist</numerusform>
            <numerusform>%n Geburtsdaten, die keine Daten sind</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n birth dates that are no dates</source>
        <translation>
            <numerusform>%n Geburtsdatum, das kein Datum ist</numerusform>
            <numerusform>%n Geburtsdaten, die keine Daten sind</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n name length over 40</source>
        <translation>
            <numerusform>%n Namenslänge über 40</numerusform>
            <numerusform>%n Namenslängen über 40</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n name lengths over 40</source>
        <translation>
            <numerusform>%n Namenslänge über 40</numerusform>
            <numerusform>%n Namenslängen über 40</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record whose slot number is not its place</source>
        <translation>
            <numerusform>%n Eintrag, dessen Platznummer nicht seine Stelle ist</numerusform>
            <numerusform>%n Einträge, deren Platznummern nicht ihre Stellen sind</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records whose slot numbers are not their places</source>
        <translation>
            <numerusform>%n Eintrag, dessen Platznummer nicht seine Stelle ist</numerusform>
            <numerusform>%n Einträge, deren Platznummern nicht ihre Stellen sind</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n slot number below -1</source>
        <translation>
            <numerusform>%n Platznummer unter -1</numerusform>
            <numerusform>%n Platznummern unter -1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n slot numbers below -1</source>
        <translation>
            <numerusform>%n Platznummer unter -1</numerusform>
            <numerusform>%n Platznummern unter -1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unknown language</source>
        <translation>
            <numerusform>%n unbekannte Sprache</numerusform>
            <numerusform>%n unbekannte Sprachen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unknown languages</source>
        <translation>
            <numerusform>%n unbekannte Sprache</numerusform>
            <numerusform>%n unbekannte Sprachen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unknown chart span</source>
        <translation>
            <numerusform>%n unbekannte Diagrammspanne</numerusform>
            <numerusform>%n unbekannte Diagrammspannen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unknown chart spans</source>
        <translation>
            <numerusform>%n unbekannte Diagrammspanne</numerusform>
            <numerusform>%n unbekannte Diagrammspannen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n torn last record</source>
        <translation>
            <numerusform>%n abgerissener letzter Eintrag</numerusform>
            <numerusform>%n abgerissene letzte Einträge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n torn last records</source>
        <translation>
            <numerusform>%n abgerissener letzter Eintrag</numerusform>
            <numerusform>%n abgerissene letzte Einträge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n run of records past the last slot</source>
        <translation>
            <numerusform>%n Folge von Einträgen hinter dem letzten Platz</numerusform>
            <numerusform>%n Folgen von Einträgen hinter dem letzten Platz</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n runs of records past the last slot</source>
        <translation>
            <numerusform>%n Folge von Einträgen hinter dem letzten Platz</numerusform>
            <numerusform>%n Folgen von Einträgen hinter dem letzten Platz</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record</source>
        <translation>
            <numerusform>%n Eintrag</numerusform>
            <numerusform>%n Einträgen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records</source>
        <translation>
            <numerusform>%n Eintrag</numerusform>
            <numerusform>%n Einträgen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the birthday file is full</source>
        <translation>%1: die Geburtstagsdatei ist voll</translation>
    </message>
    <message>
        <source>%1: name length %2 read as 40</source>
        <translation>%1: Namenslänge %2 als 40 gelesen</translation>
    </message>
    <message>
        <source>The calendar cannot hold a day after 9999-12-31</source>
        <translation>Der Kalender kann keinen Tag nach dem 9999-12-31 enthalten</translation>
    </message>
    <message>
        <source>the file is larger than %1 KB</source>
        <translation>die Datei ist größer als %1 KB</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>die Datei ist beschädigt</translation>
    </message>
    <message>
        <source>a birthday that is not a date</source>
        <translation>ein Geburtstag, der kein Datum ist</translation>
    </message>
    <message>
        <source>the birthday &quot;%1&quot; is not a date (the column does not show which is the day and which the month)</source>
        <translation>der Geburtstag „%1“ ist kein Datum (die Spalte zeigt nicht, was der Tag und was der Monat ist)</translation>
    </message>
    <message>
        <source>the birthday &quot;%1&quot; is not a date</source>
        <translation>der Geburtstag „%1“ ist kein Datum</translation>
    </message>
    <message>
        <source>no name column and no birthday column</source>
        <translation>keine Namensspalte und keine Geburtstagsspalte</translation>
    </message>
    <message>
        <source>no name column</source>
        <translation>keine Namensspalte</translation>
    </message>
    <message>
        <source>no birthday column</source>
        <translation>keine Geburtstagsspalte</translation>
    </message>
    <message>
        <source>the header names %1; none of its columns is known</source>
        <translation>die Kopfzeile nennt %1; keine ihrer Spalten ist bekannt</translation>
    </message>
    <message>
        <source>the header names %1; known: %2</source>
        <translation>die Kopfzeile nennt %1; bekannt: %2</translation>
    </message>
    <message>
        <source>a quoted field not closed</source>
        <translation>ein nicht geschlossenes Feld in Anführungszeichen</translation>
    </message>
    <message>
        <source>a quoted field is not closed</source>
        <translation>ein Feld in Anführungszeichen ist nicht geschlossen</translation>
    </message>
    <message>
        <source>a header without the columns</source>
        <translation>eine Kopfzeile ohne die Spalten</translation>
    </message>
    <message>
        <source>too many people</source>
        <translation>zu viele Personen</translation>
    </message>
    <message>
        <source>more than %1 people; the rows from here on are not read</source>
        <translation>mehr als %1 Personen; die Zeilen ab hier werden nicht gelesen</translation>
    </message>
    <message>
        <source>(not readable text)</source>
        <translation>(nicht lesbarer Text)</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>first name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>middle name</source>
        <translation>zweiter Vorname</translation>
    </message>
    <message>
        <source>last name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>birthday</source>
        <translation>Geburtstag</translation>
    </message>
    <message>
        <source>birth year</source>
        <translation>Geburtsjahr</translation>
    </message>
    <message>
        <source>birth month</source>
        <translation>Geburtsmonat</translation>
    </message>
    <message>
        <source>birth day</source>
        <translation>Tag der Geburt</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>line %1 and %n more up to line %2: %3</source>
        <translation>
            <numerusform>Zeile %1 und %n weitere bis Zeile %2: %3</numerusform>
            <numerusform>Zeile %1 und %n weitere bis Zeile %2: %3</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: larger than 256 MiB, too large for an address book export</source>
        <translation>%1: größer als 256 MiB, zu groß für einen Adressbuch-Export</translation>
    </message>
    <message>
        <source>outside any card (BEGIN:VCARD ... END:VCARD)</source>
        <translation>außerhalb jeder Karte (BEGIN:VCARD ... END:VCARD)</translation>
    </message>
    <message>
        <source>not a property (no &apos;:&apos;)</source>
        <translation>keine Eigenschaft (kein „:“)</translation>
    </message>
    <message>
        <source>the card that starts here has no END:VCARD</source>
        <translation>die Karte, die hier beginnt, hat kein END:VCARD</translation>
    </message>
    <message>
        <source>text not in the character set its property names</source>
        <translation>Text nicht im Zeichensatz, den seine Eigenschaft nennt</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot;</source>
        <translation>%1: „%2“</translation>
    </message>
    <message>
        <source>more than %1 people; the cards from here on are not read</source>
        <translation>mehr als %1 Personen; die Karten ab hier werden nicht gelesen</translation>
    </message>
    <message>
        <source>the text is not in the character set %1; read as Windows-1252</source>
        <translation>der Text ist nicht im Zeichensatz %1; als Windows-1252 gelesen</translation>
    </message>
    <message>
        <source>the text is not UTF-8; read as Windows-1252</source>
        <translation>der Text ist nicht UTF-8; als Windows-1252 gelesen</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2)</source>
        <translation>„%1“ (%2)</translation>
    </message>
    <message>
        <source>the window program could not be loaded (%1 is missing)</source>
        <translation>das Fensterprogramm konnte nicht geladen werden (%1 fehlt)</translation>
    </message>
    <message>
        <source>the window program could not be loaded: %1</source>
        <translation>das Fensterprogramm konnte nicht geladen werden: %1</translation>
    </message>
</context>
<context>
    <name>CriticalDaysModel</name>
    <message>
        <source>Physical</source>
        <translation>Körperlich</translation>
    </message>
    <message>
        <source>Emotional</source>
        <translation>Emotional</translation>
    </message>
    <message>
        <source>Intellectual</source>
        <translation>Intellektuell</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Doppelt</translation>
    </message>
    <message>
        <source>Triple</source>
        <translation>Dreifach</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>Wochentag</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Rhythms</source>
        <translation>Rhythmen</translation>
    </message>
    <message>
        <source>Double/Triple</source>
        <translation>Doppelt/dreifach</translation>
    </message>
</context>
<context>
    <name>DateEdit</name>
    <message>
        <source>Date as %1 (for example %2), or as yyyy-mm-dd</source>
        <translation>Datum als %1 (zum Beispiel %2) oder als JJJJ-MM-TT</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Opens a calendar to pick the day (Alt+Down)</source>
        <translation>Öffnet einen Kalender zur Auswahl des Tages (Alt+Unten)</translation>
    </message>
    <message>
        <source>Days of the month</source>
        <translation>Tage des Monats</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Nächster Monat</translation>
    </message>
</context>
<context>
    <name>DateFormat</name>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>„%1“ ist kein gültiges Datum</translation>
    </message>
    <message>
        <source>d</source>
        <comment>day letter of dd/mm/yyyy</comment>
        <translation>T</translation>
    </message>
    <message>
        <source>m</source>
        <comment>month letter of dd/mm/yyyy</comment>
        <translation>M</translation>
    </message>
    <message>
        <source>yyyy</source>
        <comment>year of dd/mm/yyyy</comment>
        <translation>JJJJ</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Topic %1</source>
        <translation>Thema %1</translation>
    </message>
    <message>
        <source>Lumora Help</source>
        <translation>Lumora-Hilfe</translation>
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
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>Words to look for</source>
        <translation>Gesuchte Wörter</translation>
    </message>
    <message>
        <source>&amp;Search for:</source>
        <translation>&amp;Suchen nach:</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Themen</translation>
    </message>
    <message>
        <source>Help topic</source>
        <translation>Hilfethema</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Es ist keine normale Datei.</translation>
    </message>
    <message>
        <source>It is not UTF-8 text.</source>
        <translation>Es ist kein UTF-8-Text.</translation>
    </message>
    <message>
        <source>It holds no help topics.</source>
        <translation>Sie enthält keine Hilfethemen.</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation>Die Hilfedatei %1 konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>This help file has no topic number %1.</source>
        <translation>Diese Hilfedatei hat kein Thema mit der Nummer %1.</translation>
    </message>
    <message>
        <source>No topic holds these words.</source>
        <translation>Kein Thema enthält diese Wörter.</translation>
    </message>
    <message>
        <source>1 topic found:</source>
        <translation>1 Thema gefunden:</translation>
    </message>
    <message>
        <source>%1 topics found:</source>
        <translation>%1 Themen gefunden:</translation>
    </message>
    <message>
        <source>It is larger than %1 MiB.</source>
        <translation>Sie ist größer als %1 MiB.</translation>
    </message>
</context>
<context>
    <name>ImportVerdict</name>
    <message>
        <source>no birthday</source>
        <translation>kein Geburtstag</translation>
    </message>
    <message>
        <source>the birthday is not a date</source>
        <translation>der Geburtstag ist kein Datum</translation>
    </message>
    <message>
        <source>no year of birth</source>
        <translation>kein Geburtsjahr</translation>
    </message>
    <message>
        <source>no name</source>
        <translation>kein Name</translation>
    </message>
    <message>
        <source>the name has a character the birthday file cannot hold</source>
        <translation>der Name enthält ein Zeichen, das die Geburtstagsdatei nicht aufnehmen kann</translation>
    </message>
    <message>
        <source>the name is longer than 40 characters</source>
        <translation>der Name ist länger als 40 Zeichen</translation>
    </message>
    <message>
        <source>already in the list</source>
        <translation>bereits in der Liste</translation>
    </message>
    <message>
        <source>twice in the file</source>
        <translation>zweimal in der Datei</translation>
    </message>
    <message>
        <source>the birthday&apos;s day and month cannot be told apart</source>
        <translation>Tag und Monat des Geburtstags sind nicht zu unterscheiden</translation>
    </message>
    <message>
        <source>a control character in the name</source>
        <translation>ein Steuerzeichen im Namen</translation>
    </message>
    <message>
        <source>the name&apos;s code page is not declared</source>
        <translation>die Codepage des Namens ist nicht angegeben</translation>
    </message>
</context>
<context>
    <name>LumoraApplication</name>
    <message>
        <source>Unexpected error</source>
        <translation>Unerwarteter Fehler</translation>
    </message>
</context>
<context>
    <name>MenuButton</name>
    <message>
        <source>Opens the %1 menu (%2)</source>
        <translation>Öffnet das Menü %1 (%2)</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
</context>
<context>
    <name>PlannerPages</name>
    <message>
        <source>The year must be from 1 to 9999</source>
        <translation>Das Jahr muss zwischen 1 und 9999 liegen</translation>
    </message>
    <message>
        <source>Year Planner %1</source>
        <translation>Jahresplaner %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>P</source>
        <translation>K</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Year Planner: everyone</source>
        <translation>Jahresplaner: alle</translation>
    </message>
    <message>
        <source>Year Planner: chosen people</source>
        <translation>Jahresplaner: ausgewählte Personen</translation>
    </message>
    <message>
        <source>Birthday (age turned)</source>
        <translation>Geburtstag (erreichtes Alter)</translation>
    </message>
    <message>
        <source>Critical day</source>
        <translation>Kritischer Tag</translation>
    </message>
    <message>
        <source>Double critical day</source>
        <translation>Doppelt kritischer Tag</translation>
    </message>
    <message>
        <source>Triple critical day</source>
        <translation>Dreifach kritischer Tag</translation>
    </message>
    <message>
        <source>P physical, E emotional, I intellectual</source>
        <translation>K körperlich, E emotional, I intellektuell</translation>
    </message>
    <message>
        <source>+%1 more</source>
        <translation>+%1 weitere</translation>
    </message>
    <message>
        <source>The year planner could not be printed</source>
        <translation>Der Jahresplaner konnte nicht gedruckt werden</translation>
    </message>
</context>
<context>
    <name>ProgramLook</name>
    <message>
        <source>The look cannot be kept in %1: %2</source>
        <translation>Das Aussehen kann nicht in %1 gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Setup Printer</source>
        <translation>Drucker einrichten</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Chart &amp;type</source>
        <translation>Diagramm&amp;typ</translation>
    </message>
    <message>
        <source>&amp;Lines</source>
        <translation>&amp;Linien</translation>
    </message>
    <message>
        <source>&amp;Smooth curves</source>
        <translation>&amp;Glatte Kurven</translation>
    </message>
    <message>
        <source>&amp;Points only</source>
        <translation>Nur &amp;Punkte</translation>
    </message>
    <message>
        <source>&amp;Area</source>
        <translation>&amp;Fläche</translation>
    </message>
    <message>
        <source>&amp;Bars</source>
        <translation>&amp;Balken</translation>
    </message>
    <message>
        <source>Line &amp;width</source>
        <translation>Linien&amp;breite</translation>
    </message>
    <message>
        <source>Point &amp;markers</source>
        <translation>Punkt&amp;markierungen</translation>
    </message>
    <message>
        <source>Series &amp;colours...</source>
        <translation>&amp;Farben der Reihen...</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Colour-blind safe</source>
        <translation>Farbenblind-sicher</translation>
    </message>
    <message>
        <source>Black and white</source>
        <translation>Schwarzweiß</translation>
    </message>
    <message>
        <source>&amp;Palette</source>
        <translation>&amp;Palette</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Gitter</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Keines</translation>
    </message>
    <message>
        <source>&amp;Horizontal</source>
        <translation>&amp;Horizontal</translation>
    </message>
    <message>
        <source>&amp;Both</source>
        <translation>&amp;Beide</translation>
    </message>
    <message>
        <source>&amp;Legend</source>
        <translation>&amp;Legende</translation>
    </message>
    <message>
        <source>&amp;Hidden</source>
        <translation>&amp;Ausgeblendet</translation>
    </message>
    <message>
        <source>&amp;Top</source>
        <translation>&amp;Oben</translation>
    </message>
    <message>
        <source>&amp;Bottom</source>
        <translation>&amp;Unten</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Links</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Rechts</translation>
    </message>
    <message>
        <source>&amp;Background colour...</source>
        <translation>&amp;Hintergrundfarbe...</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Plot &amp;area colour...</source>
        <translation>Farbe der &amp;Zeichenfläche...</translation>
    </message>
    <message>
        <source>Plot Area Colour</source>
        <translation>Farbe der Zeichenfläche</translation>
    </message>
    <message>
        <source>T&amp;itle font...</source>
        <translation>Schrift des T&amp;itels...</translation>
    </message>
    <message>
        <source>Title Font</source>
        <translation>Schrift des Titels</translation>
    </message>
    <message>
        <source>A&amp;xis font...</source>
        <translation>Schrift der A&amp;chsen...</translation>
    </message>
    <message>
        <source>Axis Font</source>
        <translation>Schrift der Achsen</translation>
    </message>
    <message>
        <source>&amp;Standard look</source>
        <translation>&amp;Standardaussehen</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>K&amp;opieren</translation>
    </message>
    <message>
        <source>Sa&amp;ve as image...</source>
        <translation>Als Bil&amp;d speichern...</translation>
    </message>
    <message>
        <source>Save Chart as Image</source>
        <translation>Diagramm als Bild speichern</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)</source>
        <translation>PNG-Bild (*.png);;SVG-Zeichnung (*.svg);;PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>&amp;Export values...</source>
        <translation>Werte &amp;exportieren...</translation>
    </message>
    <message>
        <source>Export Chart Values</source>
        <translation>Diagrammwerte exportieren</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Kommagetrennte Werte (*.csv)</translation>
    </message>
    <message>
        <source>Print pre&amp;view...</source>
        <translation>Druck&amp;vorschau...</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Print to PDF file</source>
        <translation>In PDF-Datei drucken</translation>
    </message>
    <message>
        <source>Line width &amp;%1</source>
        <translation>Linienbreite &amp;%1</translation>
    </message>
    <message>
        <source>Intuitive</source>
        <translation>Intuitiv</translation>
    </message>
    <message>
        <source>Aesthetic</source>
        <translation>Ästhetisch</translation>
    </message>
    <message>
        <source>Awareness</source>
        <translation>Bewusstsein</translation>
    </message>
    <message>
        <source>Spiritual</source>
        <translation>Spirituell</translation>
    </message>
    <message>
        <source>Extra c&amp;ycles</source>
        <translation>Zusätzliche Z&amp;yklen</translation>
    </message>
    <message>
        <source>%1 (%2 days)</source>
        <translation>%1 (%2 Tage)</translation>
    </message>
</context>
<context>
    <name>ReminderService</name>
    <message>
        <source>Lumora reminders</source>
        <translation>Lumora-Erinnerungen</translation>
    </message>
    <message>
        <source>&amp;Open Cyclarions</source>
        <translation>Cyclarions ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Reminders...</source>
        <translation>&amp;Erinnerungen...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Lumora - %1</source>
        <translation>Lumora - %1</translation>
    </message>
    <message>
        <source>Critical day</source>
        <translation>Kritischer Tag</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Geburtstag</translation>
    </message>
    <message>
        <source>the autostart entry cannot be removed</source>
        <translation>der Autostart-Eintrag kann nicht entfernt werden</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Erinnerungen</translation>
    </message>
    <message>
        <source>%1 cannot be used (%2). It is kept as it is and reminders are off; OK in the Reminders window replaces it.</source>
        <translation>%1 kann nicht verwendet werden (%2). Die Datei bleibt unverändert und die Erinnerungen sind aus; OK im Fenster Erinnerungen ersetzt sie.</translation>
    </message>
    <message>
        <source>The reminders shown now cannot be recorded in %1 (%2): they may come again at the next start.</source>
        <translation>Die angezeigten Erinnerungen können nicht in %1 gespeichert werden (%2): Sie können beim nächsten Start wiederkommen.</translation>
    </message>
    <message numerus="yes">
        <source>%n more reminders: Upcoming Birthdays and Critical Days list them all.</source>
        <translation>
            <numerusform>%n weitere Erinnerung: Anstehende Geburtstage und Kritische Tage zeigen alle.</numerusform>
            <numerusform>%n weitere Erinnerungen: Anstehende Geburtstage und Kritische Tage zeigen alle.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RowTable</name>
    <message>
        <source>&amp;Range:</source>
        <translation>&amp;Zeitraum:</translation>
    </message>
    <message>
        <source>Next %1 days</source>
        <translation>Nächste %1 Tage</translation>
    </message>
</context>
<context>
    <name>SeriesLookDialog</name>
    <message>
        <source>Series Colours</source>
        <translation>Farben der Reihen</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Series %1</source>
        <translation>Reihe %1</translation>
    </message>
    <message>
        <source>Colour of %1</source>
        <translation>Farbe von %1</translation>
    </message>
    <message>
        <source>Line of %1</source>
        <translation>Linie von %1</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Durchgezogen</translation>
    </message>
    <message>
        <source>Dashed</source>
        <translation>Gestrichelt</translation>
    </message>
    <message>
        <source>Dotted</source>
        <translation>Gepunktet</translation>
    </message>
    <message>
        <source>Dash and dot</source>
        <translation>Strich-Punkt</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Lumora: birthdays, biorhythms and sun signs.</source>
        <translation>Lumora: Geburtstage, Biorhythmen und Sternzeichen.</translation>
    </message>
    <message>
        <source>A command word for scripts (see above); without one the window opens.</source>
        <translation>Ein Befehlswort für Skripte (siehe oben); ohne eines öffnet sich das Fenster.</translation>
    </message>
    <message>
        <source>Keep birthday.dat, Birthday.bak and the chart file in &lt;dir&gt;.</source>
        <translation>birthday.dat, Birthday.bak und die Diagrammdatei in &lt;dir&gt; ablegen.</translation>
    </message>
    <message>
        <source>Keep the settings file lumora.ini in &lt;dir&gt;.</source>
        <translation>Die Einstellungsdatei lumora.ini in &lt;dir&gt; ablegen.</translation>
    </message>
    <message>
        <source>Open the help window at its contents as the program starts.</source>
        <translation>Beim Programmstart das Hilfefenster beim Inhalt öffnen.</translation>
    </message>
    <message>
        <source>Start in the tray with the reminders, without opening the window.</source>
        <translation>Mit den Erinnerungen im Systembereich starten, ohne das Fenster zu öffnen.</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close About Box</source>
        <translation>Info-Fenster schließen</translation>
    </message>
    <message>
        <source>Close About Box|</source>
        <translation>Info-Fenster schließen|</translation>
    </message>
    <message>
        <source>Version 1.04.00 for Win 3.x</source>
        <translation>Version 1.04.00 für Win 3.x</translation>
    </message>
    <message>
        <source>Resources:</source>
        <translation>Ressourcen:</translation>
    </message>
    <message>
        <source>Free GDI:</source>
        <translation>GDI frei:</translation>
    </message>
    <message>
        <source>Free System:</source>
        <translation>System frei:</translation>
    </message>
    <message>
        <source>Free User:</source>
        <translation>Benutzer frei:</translation>
    </message>
    <message>
        <source>© 2026 The Lumora developers</source>
        <translation>© 2026 Die Lumora-Entwickler</translation>
    </message>
</context>
<context>
    <name>TfrmAgeDay</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Opens the astrological meanings of the sign</source>
        <translation>Öffnet die astrologischen Bedeutungen des Zeichens</translation>
    </message>
    <message>
        <source>  OK</source>
        <translation>  OK</translation>
    </message>
    <message>
        <source>Age in Days - %1</source>
        <translation>Alter in Tagen - %1</translation>
    </message>
    <message>
        <source>Day of Birth  - %1</source>
        <translation>Wochentag der Geburt  - %1</translation>
    </message>
    <message>
        <source>%1, %2 %3. %4 %5. %6.</source>
        <translation>%1, %2 %3. %4 %5. %6.</translation>
    </message>
</context>
<context>
    <name>TfrmAstMeanings</name>
    <message>
        <source>Astrological Meanings</source>
        <translation>Astrologische Bedeutungen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close Astrological Meanings</source>
        <translation>Astrologische Bedeutungen schließen</translation>
    </message>
    <message>
        <source>Close Astrological Meanings|</source>
        <translation>Astrologische Bedeutungen schließen|</translation>
    </message>
</context>
<context>
    <name>TfrmBioChart</name>
    <message>
        <source>Physical</source>
        <translation>Körperlich</translation>
    </message>
    <message>
        <source>Physical Interpretation|</source>
        <translation>Körperliche Deutung|</translation>
    </message>
    <message>
        <source>Intellectual</source>
        <translation>Intellektuell</translation>
    </message>
    <message>
        <source>Intellectual Interpretation|</source>
        <translation>Intellektuelle Deutung|</translation>
    </message>
    <message>
        <source>Emotional</source>
        <translation>Emotional</translation>
    </message>
    <message>
        <source>Emotional Interpretation|</source>
        <translation>Emotionale Deutung|</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print Cyclarion Chart|</source>
        <translation>Cyclarion-Diagramm drucken|</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close Cyclarion Chart|</source>
        <translation>Cyclarion-Diagramm schließen|</translation>
    </message>
    <message>
        <source>Cyclarions - %1</source>
        <translation>Cyclarions - %1</translation>
    </message>
    <message>
        <source>Cyclarion Chart for %1 born on %2</source>
        <translation>Cyclarion-Diagramm für %1, geboren am %2</translation>
    </message>
</context>
<context>
    <name>TfrmBioInterpretations</name>
    <message>
        <source>Interpretations</source>
        <translation>Deutungen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close Cyclarion Interpretations</source>
        <translation>Cyclarion-Deutungen schließen</translation>
    </message>
</context>
<context>
    <name>TfrmBioName</name>
    <message>
        <source>The name &apos;%1&apos; cannot be stored: the birthday file cannot hold &apos;%2&apos;</source>
        <translation>Der Name „%1“ kann nicht gespeichert werden: Die Geburtstagsdatei kann „%2“ nicht aufnehmen</translation>
    </message>
    <message>
        <source>New/Edit Cyclarions</source>
        <translation>Neu/Bearbeiten Cyclarions</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Birthday:</source>
        <translation>Geburtstag:</translation>
    </message>
    <message>
        <source>Bio Length</source>
        <translation>Bio-Dauer</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 Monat</translation>
    </message>
    <message>
        <source>3 month</source>
        <translation>3 Monate</translation>
    </message>
    <message>
        <source>6 month</source>
        <translation>6 Monate</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Bio</source>
        <translation>Bio</translation>
    </message>
    <message>
        <source>Display your cyclarions</source>
        <translation>Ihre Cyclarions anzeigen</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Show your day of birth</source>
        <translation>Ihren Geburtswochentag anzeigen</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Alter</translation>
    </message>
    <message>
        <source>Show your age in days</source>
        <translation>Ihr Alter in Tagen anzeigen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete current birthday</source>
        <translation>Aktuellen Geburtstag löschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancel birthday</source>
        <translation>Geburtstag verwerfen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save current birthday</source>
        <translation>Aktuellen Geburtstag speichern</translation>
    </message>
    <message>
        <source>New - %1</source>
        <translation>Neu - %1</translation>
    </message>
    <message>
        <source>Edit - %1</source>
        <translation>Bearbeiten - %1</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete %1&apos;s birthday?</source>
        <translation>Möchten Sie den Geburtstag von %1 wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>TfrmCompatibility</name>
    <message>
        <source>Physical</source>
        <translation>Körperlich</translation>
    </message>
    <message>
        <source>Emotional</source>
        <translation>Emotional</translation>
    </message>
    <message>
        <source>Intellectual</source>
        <translation>Intellektuell</translation>
    </message>
    <message>
        <source>Physical rhythm of both over the next month</source>
        <translation>Körperlicher Rhythmus beider im nächsten Monat</translation>
    </message>
    <message>
        <source>Emotional rhythm of both over the next month</source>
        <translation>Emotionaler Rhythmus beider im nächsten Monat</translation>
    </message>
    <message>
        <source>Intellectual rhythm of both over the next month</source>
        <translation>Intellektueller Rhythmus beider im nächsten Monat</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>Kompatibilität</translation>
    </message>
    <message>
        <source>&amp;First person:</source>
        <translation>&amp;Erste Person:</translation>
    </message>
    <message>
        <source>&amp;Second person:</source>
        <translation>&amp;Zweite Person:</translation>
    </message>
    <message>
        <source>&amp;Chart of the rhythm:</source>
        <translation>&amp;Diagramm des Rhythmus:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Add two people to the list to compare them.</source>
        <translation>Fügen Sie zwei Personen zur Liste hinzu, um sie zu vergleichen.</translation>
    </message>
    <message>
        <source>Physical: %1 %</source>
        <translation>Körperlich: %1 %</translation>
    </message>
    <message>
        <source>Emotional: %1 %</source>
        <translation>Emotional: %1 %</translation>
    </message>
    <message>
        <source>Intellectual: %1 %</source>
        <translation>Intellektuell: %1 %</translation>
    </message>
    <message>
        <source>Mean: %1 %</source>
        <translation>Mittelwert: %1 %</translation>
    </message>
    <message>
        <source>low</source>
        <translation>tief</translation>
    </message>
    <message>
        <source>critical</source>
        <translation>kritisch</translation>
    </message>
    <message>
        <source>high</source>
        <translation>hoch</translation>
    </message>
</context>
<context>
    <name>TfrmCriticalDays</name>
    <message>
        <source>Critical Days</source>
        <translation>Kritische Tage</translation>
    </message>
    <message>
        <source>&amp;Name contains:</source>
        <translation>&amp;Name enthält:</translation>
    </message>
    <message>
        <source>Critical days</source>
        <translation>Kritische Tage</translation>
    </message>
    <message>
        <source>&amp;Export Calendar...</source>
        <translation>Kalender &amp;exportieren...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Export Calendar</source>
        <translation>Kalender exportieren</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics);;All files (*)</source>
        <translation>iCalendar-Dateien (*.ics);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>; calendar written to %1</source>
        <translation>; Kalender geschrieben nach %1</translation>
    </message>
    <message numerus="yes">
        <source>%n critical days (%1 double, %2 triple) from %3 to %4</source>
        <translation>
            <numerusform>%n kritischer Tag (%1 doppelte, %2 dreifache) vom %3 bis %4</numerusform>
            <numerusform>%n kritische Tage (%1 doppelte, %2 dreifache) vom %3 bis %4</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmImportBirthdays</name>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>Import Birthdays</source>
        <translation>Geburtstage importieren</translation>
    </message>
    <message>
        <source>People found</source>
        <translation>Gefundene Personen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Geburtstag</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>new</source>
        <translation>neu</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(ohne Namen)</translation>
    </message>
    <message>
        <source>Lines of the file that could not be &amp;read (%1):</source>
        <translation>Zeilen der Datei, die nicht &amp;gelesen werden konnten (%1):</translation>
    </message>
    <message>
        <source>Lines that could not be read</source>
        <translation>Zeilen, die nicht gelesen werden konnten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Import 1 Birthday</source>
        <translation>1 Geburtstag &amp;importieren</translation>
    </message>
    <message>
        <source>imported</source>
        <translation>importiert</translation>
    </message>
    <message numerus="yes">
        <source>%n person found in %1; %2 can be added. &amp;Check the ones to import:</source>
        <translation>
            <numerusform>%n Person in %1 gefunden; %2 hinzufügbar. Die zu importierenden &amp;ankreuzen:</numerusform>
            <numerusform>%n Personen in %1 gefunden; %2 hinzufügbar. Die zu importierenden &amp;ankreuzen:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n people found in %1; %2 can be added. &amp;Check the ones to import:</source>
        <translation>
            <numerusform>%n Person in %1 gefunden; %2 hinzufügbar. Die zu importierenden &amp;ankreuzen:</numerusform>
            <numerusform>%n Personen in %1 gefunden; %2 hinzufügbar. Die zu importierenden &amp;ankreuzen:</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2)</source>
        <translation>„%1“ (%2)</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Columns read: %1</source>
        <translation>Gelesene Spalten: %1</translation>
    </message>
    <message>
        <source>%1 unavailable</source>
        <translation>%1 nicht verfügbar</translation>
    </message>
    <message numerus="yes">
        <source>&amp;Import %n Birthdays</source>
        <translation>
            <numerusform>%n Geburtstag &amp;importieren</numerusform>
            <numerusform>%n Geburtstage &amp;importieren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n of %1 birthdays were imported before it</source>
        <translation>
            <numerusform>; %n von %1 Geburtstagen wurde davor importiert</numerusform>
            <numerusform>; %n von %1 Geburtstagen wurden davor importiert</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Many years of observation and examination have proven that since time began, man has </source>
        <translation>Viele Jahre der Beobachtung und Untersuchung haben bewiesen, dass der Mensch seit jeher </translation>
    </message>
    <message>
        <source>been subject to fluctuations in his life in the form of three interwoven rhythms, namely: </source>
        <translation>Schwankungen in seinem Leben unterliegt, in Form von drei verflochtenen Rhythmen: </translation>
    </message>
    <message>
        <source>PHYSICAL RHYTHM (P), INTELLECTUAL RHYTHM (I) &amp; EMOTIONAL RHYTHM (E). These </source>
        <translation>KÖRPERLICHER (K), INTELLEKTUELLER (I) &amp; EMOTIONALER RHYTHMUS (E). Diese </translation>
    </message>
    <message>
        <source>rhythms begin at the moment of your birth. Critical days (those with a rhythm crossing the </source>
        <translation>Rhythmen beginnen mit Ihrer Geburt. Kritische Tage (an denen ein Rhythmus die </translation>
    </message>
    <message>
        <source>middle line), are those days where extra caution should be shown. These bring about an </source>
        <translation>Mittellinie kreuzt) sind Tage, an denen besondere Vorsicht geboten ist. Sie helfen, </translation>
    </message>
    <message>
        <source>understanding of the strains and stresses under which we live our daily lives. The worth of </source>
        <translation>die Belastungen und Spannungen zu verstehen, unter denen wir täglich leben. Der Wert der </translation>
    </message>
    <message>
        <source>Cyclarions and their usefulness in our daily lives, lies in recognizing our peak and low periods.</source>
        <translation>Cyclarions und ihr Nutzen im Alltag liegen darin, unsere Hoch- und Tiefphasen zu erkennen.</translation>
    </message>
    <message>
        <source>Cyclarions</source>
        <translation>Cyclarions</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Birthdays</source>
        <translation>Geburtstage</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Neu...</translation>
    </message>
    <message>
        <source>New Cyclarion...</source>
        <translation>Neuer Cyclarion...</translation>
    </message>
    <message>
        <source>&amp;Import Birthdays...</source>
        <translation>Geburtstage &amp;importieren...</translation>
    </message>
    <message>
        <source>Import Cyclarions from an address book...</source>
        <translation>Cyclarions aus einem Adressbuch importieren...</translation>
    </message>
    <message>
        <source>Backup...</source>
        <translation>Sichern...</translation>
    </message>
    <message>
        <source>Restore Cyclarions database...</source>
        <translation>Cyclarions-Datenbank wiederherstellen...</translation>
    </message>
    <message>
        <source>Restore...</source>
        <translation>Wiederherstellen...</translation>
    </message>
    <message>
        <source>Critical Days...</source>
        <translation>Kritische Tage...</translation>
    </message>
    <message>
        <source>Critical days of all Cyclarions...</source>
        <translation>Kritische Tage aller Cyclarions...</translation>
    </message>
    <message>
        <source>&amp;Upcoming Birthdays...</source>
        <translation>&amp;Anstehende Geburtstage...</translation>
    </message>
    <message>
        <source>Upcoming birthdays of all Cyclarions...</source>
        <translation>Anstehende Geburtstage aller Cyclarions...</translation>
    </message>
    <message>
        <source>C&amp;ompatibility...</source>
        <translation>&amp;Kompatibilität...</translation>
    </message>
    <message>
        <source>Compatibility of two Cyclarions...</source>
        <translation>Kompatibilität zweier Cyclarions...</translation>
    </message>
    <message>
        <source>&amp;Reminders...</source>
        <translation>&amp;Erinnerungen...</translation>
    </message>
    <message>
        <source>Reminders of birthdays and critical days...</source>
        <translation>Erinnerungen an Geburtstage und kritische Tage...</translation>
    </message>
    <message>
        <source>&amp;Setup Printer...</source>
        <translation>&amp;Drucker einrichten...</translation>
    </message>
    <message>
        <source>Setup Windows printer...</source>
        <translation>Drucker einrichten...</translation>
    </message>
    <message>
        <source>&amp;Exit...</source>
        <translation>&amp;Beenden...</translation>
    </message>
    <message>
        <source>Exit Cyclarions...</source>
        <translation>Cyclarions beenden...</translation>
    </message>
    <message>
        <source>Contents...</source>
        <translation>Inhalt...</translation>
    </message>
    <message>
        <source>Help Contents...</source>
        <translation>Inhalt der Hilfe...</translation>
    </message>
    <message>
        <source>Search For Help On...</source>
        <translation>Hilfe durchsuchen...</translation>
    </message>
    <message>
        <source>How to Use Help...</source>
        <translation>Hilfe verwenden...</translation>
    </message>
    <message>
        <source>About Cyclarions...</source>
        <translation>Über Cyclarions...</translation>
    </message>
    <message>
        <source>Import Birthdays</source>
        <translation>Geburtstage importieren</translation>
    </message>
    <message>
        <source>Address books (*.vcf *.vcard *.csv);;vCard files (*.vcf *.vcard);;CSV files (*.csv);;All files (*)</source>
        <translation>Adressbücher (*.vcf *.vcard *.csv);;vCard-Dateien (*.vcf *.vcard);;CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Cyclarions - %1</source>
        <translation>Cyclarions - %1</translation>
    </message>
    <message>
        <source>&amp;Year Planner...</source>
        <translation>&amp;Jahresplaner...</translation>
    </message>
    <message>
        <source>Year planner of all Cyclarions...</source>
        <translation>Jahresplaner aller Cyclarions...</translation>
    </message>
    <message numerus="yes">
        <source>%n Bio Records</source>
        <translation>
            <numerusform>%n Bio-Eintrag</numerusform>
            <numerusform>%n Bio-Einträge</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Look</source>
        <translation>Aus&amp;sehen</translation>
    </message>
    <message>
        <source>Light or dark windows...</source>
        <translation>Helle oder dunkle Fenster...</translation>
    </message>
    <message>
        <source>Follow the &amp;desktop</source>
        <translation>Wie der &amp;Desktop</translation>
    </message>
    <message>
        <source>Light or dark windows as the desktop has them</source>
        <translation>Helle oder dunkle Fenster, wie der Desktop sie hat</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Hell</translation>
    </message>
    <message>
        <source>Light windows</source>
        <translation>Helle Fenster</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Dunkel</translation>
    </message>
    <message>
        <source>Dark windows</source>
        <translation>Dunkle Fenster</translation>
    </message>
</context>
<context>
    <name>TfrmReminders</name>
    <message>
        <source>Reminders</source>
        <translation>Erinnerungen</translation>
    </message>
    <message>
        <source>&amp;Remind me of birthdays and critical days</source>
        <translation>An Geburtstage und kritische Tage &amp;erinnern</translation>
    </message>
    <message>
        <source>At the &amp;time of day:</source>
        <translation>Zur &amp;Uhrzeit:</translation>
    </message>
    <message>
        <source>&amp;Birthdays, on the day</source>
        <translation>&amp;Geburtstage, am Tag selbst</translation>
    </message>
    <message>
        <source>and &amp;days ahead (0 for none):</source>
        <translation>und &amp;Tage vorher (0 für keine):</translation>
    </message>
    <message>
        <source>&amp;Critical days:</source>
        <translation>&amp;Kritische Tage:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Double and triple only</source>
        <translation>Nur doppelte und dreifache</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>For &amp;everyone on the list</source>
        <translation>Für a&amp;lle in der Liste</translation>
    </message>
    <message>
        <source>For the c&amp;hosen people:</source>
        <translation>Für die ausgewählten &amp;Personen:</translation>
    </message>
    <message>
        <source>Chosen people</source>
        <translation>Ausgewählte Personen</translation>
    </message>
    <message>
        <source>Start in the tray after &amp;login</source>
        <translation>Nach der &amp;Anmeldung im Systembereich starten</translation>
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
    <name>TfrmUpcomingBirthdays</name>
    <message>
        <source>Upcoming Birthdays</source>
        <translation>Anstehende Geburtstage</translation>
    </message>
    <message>
        <source>Upcoming birthdays</source>
        <translation>Anstehende Geburtstage</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>Wochentag</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Alter</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Bearbeiten...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source> (today)</source>
        <translation> (heute)</translation>
    </message>
    <message numerus="yes">
        <source>%n birthday from %1 to %2</source>
        <translation>
            <numerusform>%n Geburtstag vom %1 bis %2</numerusform>
            <numerusform>%n Geburtstage vom %1 bis %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n birthdays from %1 to %2</source>
        <translation>
            <numerusform>%n Geburtstag vom %1 bis %2</numerusform>
            <numerusform>%n Geburtstage vom %1 bis %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n today</source>
        <translation>
            <numerusform>; %n heute</numerusform>
            <numerusform>; %n heute</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmYearPlanner</name>
    <message>
        <source>Year Planner</source>
        <translation>Jahresplaner</translation>
    </message>
    <message>
        <source>&amp;Year:</source>
        <translation>&amp;Jahr:</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personen</translation>
    </message>
    <message>
        <source>&amp;Everyone</source>
        <translation>&amp;Alle</translation>
    </message>
    <message>
        <source>&amp;Chosen people:</source>
        <translation>Aus&amp;gewählte Personen:</translation>
    </message>
    <message>
        <source>Chosen people</source>
        <translation>Ausgewählte Personen</translation>
    </message>
    <message>
        <source>Pre&amp;view...</source>
        <translation>&amp;Vorschau...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Als &amp;PDF speichern...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>%1 (born %2)</source>
        <translation>%1 (geboren am %2)</translation>
    </message>
    <message>
        <source>Check the people the planner is for, or choose Everyone</source>
        <translation>Markieren Sie die Personen für den Planer, oder wählen Sie Alle</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Save Year Planner as PDF</source>
        <translation>Jahresplaner als PDF speichern</translation>
    </message>
    <message>
        <source>planner-%1.pdf</source>
        <translation>jahresplaner-%1.pdf</translation>
    </message>
</context>
</TS>
