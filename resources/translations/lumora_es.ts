<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ChartControl</name>
    <message>
        <source>Biorhythm chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today, %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next critical day: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chart could not be printed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print to PDF file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CriticalDaysModel</name>
    <message>
        <source>Physical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emotional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intellectual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rhythms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double/Triple</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DateEdit</name>
    <message>
        <source>Date as %1 (for example %2), or as yyyy-mm-dd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens a calendar to pick the day (Alt+Down)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days of the month</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DateFormat</name>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Topic %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumora Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words to look for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search for:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Topics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help topic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not UTF-8 text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It holds no help topics.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This help file has no topic number %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No topic holds these words.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 topic found:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 topics found:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportVerdict</name>
    <message>
        <source>no birthday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the birthday is not a date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no year of birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name has a character the birthday file cannot hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name is longer than 40 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>already in the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>twice in the file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumoraApplication</name>
    <message>
        <source>Unexpected error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuButton</name>
    <message>
        <source>Opens the %1 menu (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Setup Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart &amp;type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Smooth curves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Points only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line &amp;width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point &amp;markers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Series &amp;colours...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour-blind safe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black and white</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Legend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hidden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Background colour...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot &amp;area colour...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot Area Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;itle font...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;xis font...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axis Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Standard look</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sa&amp;ve as image...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Chart as Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export values...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Chart Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print pre&amp;view...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReminderService</name>
    <message>
        <source>Lumora reminders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open Cyclarions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reminders...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumora - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critical day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the autostart entry cannot be removed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RowTable</name>
    <message>
        <source>&amp;Range:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next %1 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SeriesLookDialog</name>
    <message>
        <source>Series Colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Series %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dashed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dotted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dash and dot</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Lumora: birthdays, biorhythms and sun signs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A command word for scripts (see above); without one the window opens.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep birthday.dat, Birthday.bak and the chart file in &lt;dir&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the settings file lumora.ini in &lt;dir&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the help window at its contents as the program starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start in the tray with the reminders, without opening the window.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close About Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close About Box|</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version 1.04.00 for Win 3.x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resources:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free GDI:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free System:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free User:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmAgeDay</name>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the astrological meanings of the sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age in Days - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day of Birth  - %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmAstMeanings</name>
    <message>
        <source>Astrological Meanings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Astrological Meanings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Astrological Meanings|</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmBioChart</name>
    <message>
        <source>Physical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physical Interpretation|</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intellectual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intellectual Interpretation|</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emotional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emotional Interpretation|</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Cyclarion Chart|</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Cyclarion Chart|</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyclarions - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyclarion Chart for %1 born on %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmBioInterpretations</name>
    <message>
        <source>Interpretations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Cyclarion Interpretations</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmBioName</name>
    <message>
        <source>The name &apos;%1&apos; cannot be stored: the birthday file cannot hold &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New/Edit Cyclarions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birthday:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bio Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display your cyclarions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show your day of birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show your age in days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete current birthday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel birthday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save current birthday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you wish to delete %1&apos;s birthday?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmCompatibility</name>
    <message>
        <source>Physical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emotional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intellectual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physical rhythm of both over the next month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emotional rhythm of both over the next month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intellectual rhythm of both over the next month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;First person:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Second person:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Chart of the rhythm:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart of the rhythm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add two people to the list to compare them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physical: %1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emotional: %1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intellectual: %1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean: %1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>critical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>high</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmCriticalDays</name>
    <message>
        <source>Critical Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Name contains:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name contains</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critical days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export Calendar...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 critical days (%2 double, %3 triple) from %4 to %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iCalendar files (*.ics);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; calendar written to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmImportBirthdays</name>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Birthdays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>People found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>new</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines of the file that could not be &amp;read (%1):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines that could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import 1 Birthday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import %1 Birthdays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>imported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; %1 of %2 birthdays were imported before it</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n person found in %1; %2 can be added. &amp;Check the ones to import:</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n people found in %1; %2 can be added. &amp;Check the ones to import:</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Many years of observation and examination have proven that since time began, man has </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>been subject to fluctuations in his life in the form of three interwoven rhythms, namely: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PHYSICAL RHYTHM (P), INTELLECTUAL RHYTHM (I) &amp; EMOTIONAL RHYTHM (E). These </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rhythms begin at the moment of your birth. Critical days (those with a rhythm crossing the </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>middle line), are those days where extra caution should be shown. These bring about an </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>understanding of the strains and stresses under which we live our daily lives. The worth of </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyclarions and their usefulness in our daily lives, lies in recognizing our peak and low periods.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyclarions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birthdays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Cyclarion...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import Birthdays...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Cyclarions from an address book...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Cyclarions database...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critical Days...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critical days of all Cyclarions...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Upcoming Birthdays...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upcoming birthdays of all Cyclarions...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;ompatibility...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compatibility of two Cyclarions...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reminders...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminders of birthdays and critical days...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Setup Printer...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup Windows printer...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exit...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Cyclarions...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help Contents...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search For Help On...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to Use Help...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Cyclarions...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Bio Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Birthdays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address books (*.vcf *.vcard *.csv);;vCard files (*.vcf *.vcard);;CSV files (*.csv);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyclarions - %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmReminders</name>
    <message>
        <source>Reminders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remind me of birthdays and critical days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At the &amp;time of day:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time of day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Birthdays, on the day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and &amp;days ahead (0 for none):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days ahead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Critical days:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double and triple only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critical days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For &amp;everyone on the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For the c&amp;hosen people:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chosen people</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start in the tray after &amp;login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmUpcomingBirthdays</name>
    <message>
        <source>Upcoming Birthdays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upcoming birthdays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (today)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n birthday from %1 to %2</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n birthdays from %1 to %2</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n today</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
</TS>
