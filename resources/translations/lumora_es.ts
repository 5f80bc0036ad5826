<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Accessibility</name>
    <message>
        <source>not checked</source>
        <translation>no marcado</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>checked</source>
        <translation>marcado</translation>
    </message>
</context>
<context>
    <name>ChartControl</name>
    <message>
        <source>Biorhythm chart</source>
        <translation>Gráfico de biorritmos</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Next critical day: %1.</source>
        <translation>Próximo día crítico: %1.</translation>
    </message>
    <message>
        <source>The chart could not be printed</source>
        <translation>No se pudo imprimir el gráfico</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Vista previa de impresión</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Today, %1.</source>
        <translation>Hoy, %1.</translation>
    </message>
    <message>
        <source>critical</source>
        <translation>crítico</translation>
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
        <translation>No se encuentran las ventanas de los gráficos</translation>
    </message>
    <message>
        <source>The chart windows could not be loaded: %1</source>
        <translation>No se pudieron cargar las ventanas de los gráficos: %1</translation>
    </message>
</context>
<context>
    <name>CommandWords</name>
    <message>
        <source>%1 goes before the command word</source>
        <translation>%1 va antes de la palabra de orden</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 aparece dos veces</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 no admite ningún valor</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>give the %1</source>
        <translation>indique el %1</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>argumento inesperado «%1»</translation>
    </message>
    <message>
        <source>Commands (after the options; none opens a window; only import writes the birthday file):</source>
        <translation>Órdenes (tras las opciones; ninguna abre una ventana; solo import escribe el archivo de cumpleaños):</translation>
    </message>
    <message>
        <source>DATE is yyyy-mm-dd (default today); D is 1 to %1 days (default %2).</source>
        <translation>DATE es aaaa-mm-dd (hoy por omisión); D va de 1 a %1 días (%2 por omisión).</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; the commands are %2 (see lumora --help)</source>
        <translation>orden desconocida «%1»; las órdenes son %2 (véase lumora --help)</translation>
    </message>
    <message>
        <source>the output could not be written.</source>
        <translation>no se pudo escribir la salida.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date (yyyy-mm-dd)</source>
        <translation>«%1» no es una fecha válida (aaaa-mm-dd)</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>advertencia: %1</translation>
    </message>
    <message>
        <source>give --slot or --name, not both</source>
        <translation>indique --slot o --name, no ambos</translation>
    </message>
    <message>
        <source>no birthday has the name &quot;%1&quot;</source>
        <translation>ningún cumpleaños tiene el nombre «%1»</translation>
    </message>
    <message>
        <source>%1 birthdays have the name &quot;%2&quot; (slots %3); choose one with --slot</source>
        <translation>%1 cumpleaños tienen el nombre «%2» (posiciones %3); elija uno con --slot</translation>
    </message>
    <message>
        <source>give --slot N or --name NAME</source>
        <translation>indique --slot N o --name NAME</translation>
    </message>
    <message>
        <source>--slot needs a whole number, not &apos;%1&apos;</source>
        <translation>--slot necesita un número entero, no «%1»</translation>
    </message>
    <message>
        <source>no birthday has slot %1</source>
        <translation>ningún cumpleaños ocupa la posición %1</translation>
    </message>
    <message>
        <source>--days needs a whole number from 1 to %1, not &apos;%2&apos;</source>
        <translation>--days necesita un número entero de 1 a %1, no «%2»</translation>
    </message>
    <message>
        <source>the range goes past 9999-12-31</source>
        <translation>el intervalo pasa del 9999-12-31</translation>
    </message>
    <message>
        <source>give --slot twice, once for each of the two people</source>
        <translation>indique --slot dos veces, una para cada una de las dos personas</translation>
    </message>
    <message>
        <source>columns read: %1</source>
        <translation>columnas leídas: %1</translation>
    </message>
    <message>
        <source>no people found</source>
        <translation>no se encontró ninguna persona</translation>
    </message>
    <message>
        <source>(%1 added before)</source>
        <translation>(%1 añadidos antes)</translation>
    </message>
    <message>
        <source>added</source>
        <translation>añadido</translation>
    </message>
    <message>
        <source>skipped: %1</source>
        <translation>omitido: %1</translation>
    </message>
    <message>
        <source>one line per birthday, in the list&apos;s order</source>
        <translation>una línea por cumpleaños, en el orden de la lista</translation>
    </message>
    <message>
        <source>CSV: the critical days of one person or everyone</source>
        <translation>CSV: los días críticos de una persona o de todos</translation>
    </message>
    <message>
        <source>iCalendar file (- for standard output): everyone&apos;s critical days and birthdays</source>
        <translation>archivo iCalendar (- para la salida estándar): los días críticos y cumpleaños de todos</translation>
    </message>
    <message>
        <source>calendar file to write (FILE)</source>
        <translation>archivo de calendario que escribir (FILE)</translation>
    </message>
    <message>
        <source>CSV: everyone&apos;s birthdays to come, by date then slot (D default 30)</source>
        <translation>CSV: los próximos cumpleaños de todos, por fecha y luego posición (D 30 por omisión)</translation>
    </message>
    <message>
        <source>CSV: how far two people&apos;s rhythms agree, per rhythm and mean</source>
        <translation>CSV: cuánto coinciden los ritmos de dos personas, por ritmo y de media</translation>
    </message>
    <message>
        <source>people from a vCard or CSV file: one line each, added or skipped and why; appended unless --dry-run</source>
        <translation>las personas de un archivo vCard o CSV: una línea cada una, añadida u omitida y por qué; se añaden salvo con --dry-run</translation>
    </message>
    <message>
        <source>address book file to read (FILE)</source>
        <translation>archivo de la libreta de direcciones que leer (FILE)</translation>
    </message>
    <message>
        <source>PDF (- for standard output): a year planner, a month a page, of everyone or the slots given</source>
        <translation>PDF (- para la salida estándar): un calendario anual, un mes por página, de todos o de las posiciones indicadas</translation>
    </message>
    <message>
        <source>PDF file to write (FILE)</source>
        <translation>archivo PDF que escribir (FILE)</translation>
    </message>
    <message>
        <source>give the year with --year YYYY</source>
        <translation>indique el año con --year YYYY</translation>
    </message>
    <message>
        <source>the year &quot;%1&quot; is not one from 1 to 9999</source>
        <translation>el año «%1» no está entre 1 y 9999</translation>
    </message>
    <message>
        <source>Usage: lumora [--data-dir DIR] %1</source>
        <translation>Uso: lumora [--data-dir CARPETA] %1</translation>
    </message>
    <message>
        <source>lumora WORD --help shows one word&apos;s usage.</source>
        <translation>lumora PALABRA --help muestra el uso de una palabra.</translation>
    </message>
    <message>
        <source>warning: an old birthday file could not be imported and was left in place: %1</source>
        <translation>aviso: un archivo de cumpleaños antiguo no se pudo importar y se dejó en su sitio: %1</translation>
    </message>
    <message>
        <source>an old birthday file was imported with a repair: %1</source>
        <translation>un archivo de cumpleaños antiguo se importó con una reparación: %1</translation>
    </message>
    <message>
        <source>old birthday files imported into the new %1: %2</source>
        <translation>archivos de cumpleaños antiguos importados en el nuevo %1: %2</translation>
    </message>
    <message>
        <source>CSV: the three rhythms&apos; values, day by day (--extra: and the extra cycles&apos;)</source>
        <translation>CSV: los valores de los tres ritmos, día a día (--extra: y los de los ciclos adicionales)</translation>
    </message>
    <message>
        <source>this command needs the window program, which was not loaded</source>
        <translation>esta orden necesita el programa de ventanas, que no se cargó</translation>
    </message>
    <message>
        <source>the birth date of slot %1 is not a date</source>
        <translation>la fecha de nacimiento de la posición %1 no es una fecha</translation>
    </message>
</context>
<context>
    <name>CoreMessages</name>
    <message>
        <source>Birthdays processed:</source>
        <translation>Cumpleaños procesados:</translation>
    </message>
    <message>
        <source>Birthdays purged:</source>
        <translation>Cumpleaños depurados:</translation>
    </message>
    <message>
        <source>Birthdays backed up:</source>
        <translation>Cumpleaños guardados en la copia:</translation>
    </message>
    <message>
        <source>Birthdays restored:</source>
        <translation>Cumpleaños restaurados:</translation>
    </message>
    <message>
        <source>The birthday file is full: it already holds %1 records</source>
        <translation>El archivo de cumpleaños está lleno: ya contiene %1 registros</translation>
    </message>
    <message>
        <source>%1 is busy: another program is changing it; nothing was written</source>
        <translation>%1 está ocupado: otro programa lo está cambiando; no se escribió nada</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nombre de archivo no válido</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acceso al archivo denegado</translation>
    </message>
    <message>
        <source>Invalid drive</source>
        <translation>Unidad no válida</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lectura más allá del final del archivo</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco lleno</translation>
    </message>
    <message>
        <source>Invalid numeric input</source>
        <translation>Entrada numérica no válida</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Error de entrada/salida %1</translation>
    </message>
    <message>
        <source>The birthday file is damaged: %1 among its %2. The readable birthdays are listed; the details say what is wrong where.</source>
        <translation>El archivo de cumpleaños está dañado: %1 entre sus %2. Se muestran los cumpleaños legibles; los detalles dicen qué falla y dónde.</translation>
    </message>
    <message>
        <source>physical</source>
        <translation>físico</translation>
    </message>
    <message>
        <source>emotional</source>
        <translation>emocional</translation>
    </message>
    <message>
        <source>intellectual</source>
        <translation>intelectual</translation>
    </message>
    <message>
        <source>%1 turns %2 today</source>
        <translation>%1 cumple %2 años hoy</translation>
    </message>
    <message>
        <source>%1 turns %2 on %3</source>
        <translation>%1 cumple %2 años el %3</translation>
    </message>
    <message>
        <source>%1 has a triple critical day today (%2)</source>
        <translation>%1 tiene hoy un día crítico triple (%2)</translation>
    </message>
    <message>
        <source>%1 has a double critical day today (%2)</source>
        <translation>%1 tiene hoy un día crítico doble (%2)</translation>
    </message>
    <message>
        <source>%1 has a critical day today (%2)</source>
        <translation>%1 tiene hoy un día crítico (%2)</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 es %2</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>a named pipe, not a file</source>
        <translation>una tubería con nombre, no un archivo</translation>
    </message>
    <message>
        <source>a device, not a file</source>
        <translation>un dispositivo, no un archivo</translation>
    </message>
    <message>
        <source>a socket, not a file</source>
        <translation>un socket, no un archivo</translation>
    </message>
    <message>
        <source>a link to nothing</source>
        <translation>un enlace que no lleva a nada</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>%1: the new %2 is in place, but may not be safe on disk yet</source>
        <translation>%1: el nuevo %2 está en su sitio, pero quizá aún no esté a salvo en el disco</translation>
    </message>
    <message>
        <source>The birthday file holds more than %1 records, more than a backup can number; nothing was backed up</source>
        <translation>El archivo de cumpleaños contiene más de %1 registros, más de los que una copia de seguridad puede numerar; no se copió nada</translation>
    </message>
    <message>
        <source>%1 holds more than %2 records, more than the birthday file can hold; nothing was restored</source>
        <translation>%1 contiene más de %2 registros, más de los que cabe en el archivo de cumpleaños; no se restauró nada</translation>
    </message>
    <message>
        <source>%1 (slot %2)</source>
        <translation>%1 (posición %2)</translation>
    </message>
    <message>
        <source>a person without a name</source>
        <translation>una persona sin nombre</translation>
    </message>
    <message>
        <source>; the record of %1 may now be part old, part new: check it</source>
        <translation>; el registro de %1 puede haber quedado en parte antiguo, en parte nuevo: compruébelo</translation>
    </message>
    <message>
        <source>; the new record of %1 may be left incomplete at the end of the file</source>
        <translation>; el nuevo registro de %1 puede haber quedado incompleto al final del archivo</translation>
    </message>
    <message>
        <source>%1, record %2: name length %3 read as 40</source>
        <translation>%1, registro %2: longitud de nombre %3 leída como 40</translation>
    </message>
    <message>
        <source>%1, record %2: the birth date is not a date of the years 1 to 9999</source>
        <translation>%1, registro %2: la fecha de nacimiento no es una fecha de los años 1 a 9999</translation>
    </message>
    <message>
        <source>%1, record %2: slot number %3 read as %4</source>
        <translation>%1, registro %2: número de posición %3 leído como %4</translation>
    </message>
    <message>
        <source>%1, record %2: slot number %3 read as deleted</source>
        <translation>%1, registro %2: número de posición %3 leído como borrado</translation>
    </message>
    <message>
        <source>%1, record %2: language %3 is none of English (0), French (1), Spanish (2)</source>
        <translation>%1, registro %2: el idioma %3 no es ni inglés (0), ni francés (1), ni español (2)</translation>
    </message>
    <message>
        <source>%1, record %2: span choice %3 with a length other than its %4 days</source>
        <translation>%1, registro %2: periodo elegido %3 con una duración distinta de sus %4 días</translation>
    </message>
    <message>
        <source>%1, record %2: span choice %3 is none of one, three, six months (0, 1, 2)</source>
        <translation>%1, registro %2: el periodo elegido %3 no es ni uno, ni tres, ni seis meses (0, 1, 2)</translation>
    </message>
    <message>
        <source>%1: the last %2 bytes are not a whole record (size %3 is not a multiple of 57)</source>
        <translation>%1: los últimos %2 bytes no forman un registro entero (el tamaño %3 no es múltiplo de 57)</translation>
    </message>
    <message>
        <source>%1: more than %2 records; those from record %3 on cannot be shown or changed</source>
        <translation>%1: más de %2 registros; los que van desde el registro %3 no se pueden mostrar ni cambiar</translation>
    </message>
    <message numerus="yes">
        <source>%n old birthday file could not be imported and was left in place</source>
        <translation>
            <numerusform>%n archivo de cumpleaños antiguo no se pudo importar y se dejó en su sitio</numerusform>
            <numerusform>%n archivos de cumpleaños antiguos no se pudieron importar y se dejaron en su sitio</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n old birthday files could not be imported and were left in place</source>
        <translation>
            <numerusform>%n archivo de cumpleaños antiguo no se pudo importar y se dejó en su sitio</numerusform>
            <numerusform>%n archivos de cumpleaños antiguos no se pudieron importar y se dejaron en su sitio</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n old birthday file was imported with a repair</source>
        <translation>
            <numerusform>%n archivo de cumpleaños antiguo se importó con una reparación</numerusform>
            <numerusform>%n archivos de cumpleaños antiguos se importaron con una reparación</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n old birthday files were imported with a repair</source>
        <translation>
            <numerusform>%n archivo de cumpleaños antiguo se importó con una reparación</numerusform>
            <numerusform>%n archivos de cumpleaños antiguos se importaron con una reparación</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n birth date that is no date</source>
        <translation>
            <numerusform>%n fecha de nacimiento que no es una fecha</numerusform>
            <numerusform>%n fechas de nacimiento que no son fechas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n birth dates that are no dates</source>
        <translation>
            <numerusform>%n fecha de nacimiento que no es una fecha</numerusform>
            <numerusform>%n fechas de nacimiento que no son fechas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n name length over 40</source>
        <translation>
            <numerusform>%n longitud de nombre mayor que 40</numerusform>
            <numerusform>%n longitudes de nombre mayores que 40</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n name lengths over 40</source>
        <translation>
            <numerusform>%n longitud de nombre mayor que 40</numerusform>
            <numerusform>%n longitudes de nombre mayores que 40</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record whose slot number is not its place</source>
        <translation>
            <numerusform>%n registro cuyo número de posición no es su lugar</numerusform>
            <numerusform>%n registros cuyos números de posición no son sus lugares</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records whose slot numbers are not their places</source>
        <translation>
            <numerusform>%n registro cuyo número de posición no es su lugar</numerusform>
            <numerusform>%n registros cuyos números de posición no son sus lugares</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n slot number below -1</source>
        <translation>
            <numerusform>%n número de posición menor que -1</numerusform>
            <numerusform>%n números de posición menores que -1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n slot numbers below -1</source>
        <translation>
            <numerusform>%n número de posición menor que -1</numerusform>
            <numerusform>%n números de posición menores que -1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unknown language</source>
        <translation>
            <numerusform>%n idioma desconocido</numerusform>
            <numerusform>%n idiomas desconocidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unknown languages</source>
        <translation>
            <numerusform>%n idioma desconocido</numerusform>
            <numerusform>%n idiomas desconocidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unknown chart span</source>
        <translation>
            <numerusform>%n periodo de gráfico desconocido</numerusform>
            <numerusform>%n periodos de gráfico desconocidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unknown chart spans</source>
        <translation>
            <numerusform>%n periodo de gráfico desconocido</numerusform>
            <numerusform>%n periodos de gráfico desconocidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n torn last record</source>
        <translation>
            <numerusform>%n último registro cortado</numerusform>
            <numerusform>%n últimos registros cortados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n torn last records</source>
        <translation>
            <numerusform>%n último registro cortado</numerusform>
            <numerusform>%n últimos registros cortados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n run of records past the last slot</source>
        <translation>
            <numerusform>%n serie de registros tras la última posición</numerusform>
            <numerusform>%n series de registros tras la última posición</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n runs of records past the last slot</source>
        <translation>
            <numerusform>%n serie de registros tras la última posición</numerusform>
            <numerusform>%n series de registros tras la última posición</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record</source>
        <translation>
            <numerusform>%n registro</numerusform>
            <numerusform>%n registros</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records</source>
        <translation>
            <numerusform>%n registro</numerusform>
            <numerusform>%n registros</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the birthday file is full</source>
        <translation>%1: el archivo de cumpleaños está lleno</translation>
    </message>
    <message>
        <source>%1: name length %2 read as 40</source>
        <translation>%1: longitud de nombre %2 leída como 40</translation>
    </message>
    <message>
        <source>The calendar cannot hold a day after 9999-12-31</source>
        <translation>El calendario no puede contener ningún día posterior al 9999-12-31</translation>
    </message>
    <message>
        <source>the file is larger than %1 KB</source>
        <translation>el archivo ocupa más de %1 KB</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <translation>el archivo está dañado</translation>
    </message>
    <message>
        <source>a birthday that is not a date</source>
        <translation>un cumpleaños que no es una fecha</translation>
    </message>
    <message>
        <source>the birthday &quot;%1&quot; is not a date (the column does not show which is the day and which the month)</source>
        <translation>el cumpleaños «%1» no es una fecha (la columna no muestra cuál es el día y cuál el mes)</translation>
    </message>
    <message>
        <source>the birthday &quot;%1&quot; is not a date</source>
        <translation>el cumpleaños «%1» no es una fecha</translation>
    </message>
    <message>
        <source>no name column and no birthday column</source>
        <translation>ninguna columna de nombre ni de cumpleaños</translation>
    </message>
    <message>
        <source>no name column</source>
        <translation>ninguna columna de nombre</translation>
    </message>
    <message>
        <source>no birthday column</source>
        <translation>ninguna columna de cumpleaños</translation>
    </message>
    <message>
        <source>the header names %1; none of its columns is known</source>
        <translation>la cabecera no nombra %1; no se conoce ninguna de sus columnas</translation>
    </message>
    <message>
        <source>the header names %1; known: %2</source>
        <translation>la cabecera no nombra %1; conocidas: %2</translation>
    </message>
    <message>
        <source>a quoted field not closed</source>
        <translation>un campo entre comillas sin cerrar</translation>
    </message>
    <message>
        <source>a quoted field is not closed</source>
        <translation>un campo entre comillas no está cerrado</translation>
    </message>
    <message>
        <source>a header without the columns</source>
        <translation>una cabecera sin las columnas</translation>
    </message>
    <message>
        <source>too many people</source>
        <translation>demasiadas personas</translation>
    </message>
    <message>
        <source>more than %1 people; the rows from here on are not read</source>
        <translation>más de %1 personas; las filas a partir de aquí no se leen</translation>
    </message>
    <message>
        <source>(not readable text)</source>
        <translation>(texto ilegible)</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nombre</translation>
    </message>
    <message>
        <source>first name</source>
        <translation>nombre de pila</translation>
    </message>
    <message>
        <source>middle name</source>
        <translation>segundo nombre</translation>
    </message>
    <message>
        <source>last name</source>
        <translation>apellidos</translation>
    </message>
    <message>
        <source>birthday</source>
        <translation>cumpleaños</translation>
    </message>
    <message>
        <source>birth year</source>
        <translation>año de nacimiento</translation>
    </message>
    <message>
        <source>birth month</source>
        <translation>mes de nacimiento</translation>
    </message>
    <message>
        <source>birth day</source>
        <translation>día de nacimiento</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>line %1 and %n more up to line %2: %3</source>
        <translation>
            <numerusform>línea %1 y %n más hasta la línea %2: %3</numerusform>
            <numerusform>línea %1 y %n más hasta la línea %2: %3</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: larger than 256 MiB, too large for an address book export</source>
        <translation>%1: más de 256 MiB, demasiado grande para una exportación de libreta de direcciones</translation>
    </message>
    <message>
        <source>outside any card (BEGIN:VCARD ... END:VCARD)</source>
        <translation>fuera de toda tarjeta (BEGIN:VCARD ... END:VCARD)</translation>
    </message>
    <message>
        <source>not a property (no &apos;:&apos;)</source>
        <translation>no es una propiedad (sin «:»)</translation>
    </message>
    <message>
        <source>the card that starts here has no END:VCARD</source>
        <translation>la tarjeta que empieza aquí no tiene END:VCARD</translation>
    </message>
    <message>
        <source>text not in the character set its property names</source>
        <translation>texto que no está en el juego de caracteres que nombra su propiedad</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot;</source>
        <translation>%1: «%2»</translation>
    </message>
    <message>
        <source>more than %1 people; the cards from here on are not read</source>
        <translation>más de %1 personas; las tarjetas a partir de aquí no se leen</translation>
    </message>
    <message>
        <source>the text is not in the character set %1; read as Windows-1252</source>
        <translation>el texto no está en el juego de caracteres %1; leído como Windows-1252</translation>
    </message>
    <message>
        <source>the text is not UTF-8; read as Windows-1252</source>
        <translation>el texto no está en UTF-8; leído como Windows-1252</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2)</source>
        <translation>«%1» (%2)</translation>
    </message>
    <message>
        <source>the window program could not be loaded (%1 is missing)</source>
        <translation>no se pudo cargar el programa de ventanas (falta %1)</translation>
    </message>
    <message>
        <source>the window program could not be loaded: %1</source>
        <translation>no se pudo cargar el programa de ventanas: %1</translation>
    </message>
</context>
<context>
    <name>CriticalDaysModel</name>
    <message>
        <source>Physical</source>
        <translation>Físico</translation>
    </message>
    <message>
        <source>Emotional</source>
        <translation>Emocional</translation>
    </message>
    <message>
        <source>Intellectual</source>
        <translation>Intelectual</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Doble</translation>
    </message>
    <message>
        <source>Triple</source>
        <translation>Triple</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>Día de la semana</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Rhythms</source>
        <translation>Ritmos</translation>
    </message>
    <message>
        <source>Double/Triple</source>
        <translation>Doble/triple</translation>
    </message>
</context>
<context>
    <name>DateEdit</name>
    <message>
        <source>Date as %1 (for example %2), or as yyyy-mm-dd</source>
        <translation>Fecha como %1 (por ejemplo %2), o como aaaa-mm-dd</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Opens a calendar to pick the day (Alt+Down)</source>
        <translation>Abre un calendario para elegir el día (Alt+Abajo)</translation>
    </message>
    <message>
        <source>Days of the month</source>
        <translation>Días del mes</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mes anterior</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mes siguiente</translation>
    </message>
</context>
<context>
    <name>DateFormat</name>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>«%1» no es una fecha válida</translation>
    </message>
    <message>
        <source>d</source>
        <comment>day letter of dd/mm/yyyy</comment>
        <translation>d</translation>
    </message>
    <message>
        <source>m</source>
        <comment>month letter of dd/mm/yyyy</comment>
        <translation>m</translation>
    </message>
    <message>
        <source>yyyy</source>
        <comment>year of dd/mm/yyyy</comment>
        <translation>aaaa</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Topic %1</source>
        <translation>Tema %1</translation>
    </message>
    <message>
        <source>Lumora Help</source>
        <translation>Ayuda de Lumora</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>A&amp;delante</translation>
    </message>
    <message>
        <source>Words to look for</source>
        <translation>Palabras que buscar</translation>
    </message>
    <message>
        <source>&amp;Search for:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Temas</translation>
    </message>
    <message>
        <source>Help topic</source>
        <translation>Tema de ayuda</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <source>It is not UTF-8 text.</source>
        <translation>No es texto UTF-8.</translation>
    </message>
    <message>
        <source>It holds no help topics.</source>
        <translation>No contiene ningún tema de ayuda.</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation>No se pudo abrir el archivo de ayuda %1.</translation>
    </message>
    <message>
        <source>This help file has no topic number %1.</source>
        <translation>Este archivo de ayuda no tiene el tema número %1.</translation>
    </message>
    <message>
        <source>No topic holds these words.</source>
        <translation>Ningún tema contiene estas palabras.</translation>
    </message>
    <message>
        <source>1 topic found:</source>
        <translation>1 tema encontrado:</translation>
    </message>
    <message>
        <source>%1 topics found:</source>
        <translation>%1 temas encontrados:</translation>
    </message>
    <message>
        <source>It is larger than %1 MiB.</source>
        <translation>Ocupa más de %1 MiB.</translation>
    </message>
</context>
<context>
    <name>ImportVerdict</name>
    <message>
        <source>no birthday</source>
        <translation>sin cumpleaños</translation>
    </message>
    <message>
        <source>the birthday is not a date</source>
        <translation>el cumpleaños no es una fecha</translation>
    </message>
    <message>
        <source>no year of birth</source>
        <translation>sin año de nacimiento</translation>
    </message>
    <message>
        <source>no name</source>
        <translation>sin nombre</translation>
    </message>
    <message>
        <source>the name has a character the birthday file cannot hold</source>
        <translation>el nombre tiene un carácter que el archivo de cumpleaños no puede guardar</translation>
    </message>
    <message>
        <source>the name is longer than 40 characters</source>
        <translation>el nombre tiene más de 40 caracteres</translation>
    </message>
    <message>
        <source>already in the list</source>
        <translation>ya está en la lista</translation>
    </message>
    <message>
        <source>twice in the file</source>
        <translation>dos veces en el archivo</translation>
    </message>
    <message>
        <source>the birthday&apos;s day and month cannot be told apart</source>
        <translation>no se distinguen el día y el mes del cumpleaños</translation>
    </message>
    <message>
        <source>a control character in the name</source>
        <translation>un carácter de control en el nombre</translation>
    </message>
    <message>
        <source>the name&apos;s code page is not declared</source>
        <translation>la página de códigos del nombre no está declarada</translation>
    </message>
</context>
<context>
    <name>LumoraApplication</name>
    <message>
        <source>Unexpected error</source>
        <translation>Error inesperado</translation>
    </message>
</context>
<context>
    <name>MenuButton</name>
    <message>
        <source>Opens the %1 menu (%2)</source>
        <translation>Abre el menú %1 (%2)</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>PlannerPages</name>
    <message>
        <source>The year must be from 1 to 9999</source>
        <translation>El año debe estar entre 1 y 9999</translation>
    </message>
    <message>
        <source>Year Planner %1</source>
        <translation>Calendario anual %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>P</source>
        <translation>F</translation>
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
        <translation>Calendario anual: todos</translation>
    </message>
    <message>
        <source>Year Planner: chosen people</source>
        <translation>Calendario anual: personas elegidas</translation>
    </message>
    <message>
        <source>Birthday (age turned)</source>
        <translation>Cumpleaños (edad que cumple)</translation>
    </message>
    <message>
        <source>Critical day</source>
        <translation>Día crítico</translation>
    </message>
    <message>
        <source>Double critical day</source>
        <translation>Día crítico doble</translation>
    </message>
    <message>
        <source>Triple critical day</source>
        <translation>Día crítico triple</translation>
    </message>
    <message>
        <source>P physical, E emotional, I intellectual</source>
        <translation>F físico, E emocional, I intelectual</translation>
    </message>
    <message>
        <source>+%1 more</source>
        <translation>+%1 más</translation>
    </message>
    <message>
        <source>The year planner could not be printed</source>
        <translation>No se pudo imprimir el calendario anual</translation>
    </message>
</context>
<context>
    <name>ProgramLook</name>
    <message>
        <source>The look cannot be kept in %1: %2</source>
        <translation>El aspecto no se puede guardar en %1: %2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Setup Printer</source>
        <translation>Configurar impresora</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Chart &amp;type</source>
        <translation>&amp;Tipo de gráfico</translation>
    </message>
    <message>
        <source>&amp;Lines</source>
        <translation>&amp;Líneas</translation>
    </message>
    <message>
        <source>&amp;Smooth curves</source>
        <translation>&amp;Curvas suaves</translation>
    </message>
    <message>
        <source>&amp;Points only</source>
        <translation>Solo &amp;puntos</translation>
    </message>
    <message>
        <source>&amp;Area</source>
        <translation>&amp;Área</translation>
    </message>
    <message>
        <source>&amp;Bars</source>
        <translation>&amp;Barras</translation>
    </message>
    <message>
        <source>Line &amp;width</source>
        <translation>&amp;Grosor de línea</translation>
    </message>
    <message>
        <source>Point &amp;markers</source>
        <translation>&amp;Marcadores de puntos</translation>
    </message>
    <message>
        <source>Series &amp;colours...</source>
        <translation>&amp;Colores de las series...</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Colour-blind safe</source>
        <translation>Apta para daltónicos</translation>
    </message>
    <message>
        <source>Black and white</source>
        <translation>Blanco y negro</translation>
    </message>
    <message>
        <source>&amp;Palette</source>
        <translation>&amp;Paleta</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>Cua&amp;drícula</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Ninguna</translation>
    </message>
    <message>
        <source>&amp;Horizontal</source>
        <translation>&amp;Horizontal</translation>
    </message>
    <message>
        <source>&amp;Both</source>
        <translation>&amp;Ambas</translation>
    </message>
    <message>
        <source>&amp;Legend</source>
        <translation>&amp;Leyenda</translation>
    </message>
    <message>
        <source>&amp;Hidden</source>
        <translation>&amp;Oculta</translation>
    </message>
    <message>
        <source>&amp;Top</source>
        <translation>&amp;Arriba</translation>
    </message>
    <message>
        <source>&amp;Bottom</source>
        <translation>A&amp;bajo</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Izquierda</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Derecha</translation>
    </message>
    <message>
        <source>&amp;Background colour...</source>
        <translation>Color de &amp;fondo...</translation>
    </message>
    <message>
        <source>Background Colour</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Plot &amp;area colour...</source>
        <translation>Color del á&amp;rea de trazado...</translation>
    </message>
    <message>
        <source>Plot Area Colour</source>
        <translation>Color del área de trazado</translation>
    </message>
    <message>
        <source>T&amp;itle font...</source>
        <translation>Fuente del t&amp;ítulo...</translation>
    </message>
    <message>
        <source>Title Font</source>
        <translation>Fuente del título</translation>
    </message>
    <message>
        <source>A&amp;xis font...</source>
        <translation>Fuente de los e&amp;jes...</translation>
    </message>
    <message>
        <source>Axis Font</source>
        <translation>Fuente de los ejes</translation>
    </message>
    <message>
        <source>&amp;Standard look</source>
        <translation>Aspecto e&amp;stándar</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>C&amp;opiar</translation>
    </message>
    <message>
        <source>Sa&amp;ve as image...</source>
        <translation>Guardar como &amp;imagen...</translation>
    </message>
    <message>
        <source>Save Chart as Image</source>
        <translation>Guardar el gráfico como imagen</translation>
    </message>
    <message>
        <source>PNG image (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)</source>
        <translation>Imagen PNG (*.png);;Dibujo SVG (*.svg);;Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>&amp;Export values...</source>
        <translation>E&amp;xportar valores...</translation>
    </message>
    <message>
        <source>Export Chart Values</source>
        <translation>Exportar los valores del gráfico</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Valores separados por comas (*.csv)</translation>
    </message>
    <message>
        <source>Print pre&amp;view...</source>
        <translation>&amp;Vista previa de impresión...</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Print to PDF file</source>
        <translation>Imprimir en un archivo PDF</translation>
    </message>
    <message>
        <source>Line width &amp;%1</source>
        <translation>Grosor de línea &amp;%1</translation>
    </message>
    <message>
        <source>Intuitive</source>
        <translation>Intuitivo</translation>
    </message>
    <message>
        <source>Aesthetic</source>
        <translation>Estético</translation>
    </message>
    <message>
        <source>Awareness</source>
        <translation>Conciencia</translation>
    </message>
    <message>
        <source>Spiritual</source>
        <translation>Espiritual</translation>
    </message>
    <message>
        <source>Extra c&amp;ycles</source>
        <translation>C&amp;iclos adicionales</translation>
    </message>
    <message>
        <source>%1 (%2 days)</source>
        <translation>%1 (%2 días)</translation>
    </message>
</context>
<context>
    <name>ReminderService</name>
    <message>
        <source>Lumora reminders</source>
        <translation>Recordatorios de Lumora</translation>
    </message>
    <message>
        <source>&amp;Open Cyclarions</source>
        <translation>&amp;Abrir Cyclarions</translation>
    </message>
    <message>
        <source>&amp;Reminders...</source>
        <translation>&amp;Recordatorios...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Lumora - %1</source>
        <translation>Lumora - %1</translation>
    </message>
    <message>
        <source>Critical day</source>
        <translation>Día crítico</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Cumpleaños</translation>
    </message>
    <message>
        <source>the autostart entry cannot be removed</source>
        <translation>no se puede eliminar la entrada de inicio automático</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Recordatorios</translation>
    </message>
    <message>
        <source>%1 cannot be used (%2). It is kept as it is and reminders are off; OK in the Reminders window replaces it.</source>
        <translation>%1 no se puede usar (%2). Se conserva tal cual y los recordatorios están desactivados; Aceptar en la ventana Recordatorios lo reemplaza.</translation>
    </message>
    <message>
        <source>The reminders shown now cannot be recorded in %1 (%2): they may come again at the next start.</source>
        <translation>Los recordatorios mostrados no se pueden guardar en %1 (%2): pueden volver en el próximo inicio.</translation>
    </message>
    <message numerus="yes">
        <source>%n more reminders: Upcoming Birthdays and Critical Days list them all.</source>
        <translation>
            <numerusform>%n recordatorio más: Próximos cumpleaños y Días críticos los muestran todos.</numerusform>
            <numerusform>%n recordatorios más: Próximos cumpleaños y Días críticos los muestran todos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RowTable</name>
    <message>
        <source>&amp;Range:</source>
        <translation>&amp;Intervalo:</translation>
    </message>
    <message>
        <source>Next %1 days</source>
        <translation>Próximos %1 días</translation>
    </message>
</context>
<context>
    <name>SeriesLookDialog</name>
    <message>
        <source>Series Colours</source>
        <translation>Colores de las series</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Series %1</source>
        <translation>Serie %1</translation>
    </message>
    <message>
        <source>Colour of %1</source>
        <translation>Color de %1</translation>
    </message>
    <message>
        <source>Line of %1</source>
        <translation>Línea de %1</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Dashed</source>
        <translation>Discontinua</translation>
    </message>
    <message>
        <source>Dotted</source>
        <translation>Punteada</translation>
    </message>
    <message>
        <source>Dash and dot</source>
        <translation>Raya y punto</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Lumora: birthdays, biorhythms and sun signs.</source>
        <translation>Lumora: cumpleaños, biorritmos y signos del zodiaco.</translation>
    </message>
    <message>
        <source>A command word for scripts (see above); without one the window opens.</source>
        <translation>Una palabra de orden para guiones (véase arriba); sin ella se abre la ventana.</translation>
    </message>
    <message>
        <source>Keep birthday.dat, Birthday.bak and the chart file in &lt;dir&gt;.</source>
        <translation>Guardar birthday.dat, Birthday.bak y el archivo del gráfico en &lt;dir&gt;.</translation>
    </message>
    <message>
        <source>Keep the settings file lumora.ini in &lt;dir&gt;.</source>
        <translation>Guardar el archivo de ajustes lumora.ini en &lt;dir&gt;.</translation>
    </message>
    <message>
        <source>Open the help window at its contents as the program starts.</source>
        <translation>Abrir la ventana de ayuda en su contenido al iniciar el programa.</translation>
    </message>
    <message>
        <source>Start in the tray with the reminders, without opening the window.</source>
        <translation>Iniciar en la bandeja del sistema con los recordatorios, sin abrir la ventana.</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close About Box</source>
        <translation>Cerrar el cuadro Acerca de</translation>
    </message>
    <message>
        <source>Close About Box|</source>
        <translation>Cerrar el cuadro Acerca de|</translation>
    </message>
    <message>
        <source>Version 1.04.00 for Win 3.x</source>
        <translation>Versión 1.04.00 para Win 3.x</translation>
    </message>
    <message>
        <source>Resources:</source>
        <translation>Recursos:</translation>
    </message>
    <message>
        <source>Free GDI:</source>
        <translation>GDI libre:</translation>
    </message>
    <message>
        <source>Free System:</source>
        <translation>Sistema libre:</translation>
    </message>
    <message>
        <source>Free User:</source>
        <translation>Usuario libre:</translation>
    </message>
    <message>
        <source>© 2026 The Lumora developers</source>
        <translation>© 2026 Los desarrolladores de Lumora</translation>
    </message>
</context>
<context>
    <name>TfrmAgeDay</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Opens the astrological meanings of the sign</source>
        <translation>Abre los significados astrológicos del signo</translation>
    </message>
    <message>
        <source>  OK</source>
        <translation>  Aceptar</translation>
    </message>
    <message>
        <source>Age in Days - %1</source>
        <translation>Edad en días - %1</translation>
    </message>
    <message>
        <source>Day of Birth  - %1</source>
        <translation>Día de nacimiento  - %1</translation>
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
        <translation>Significados astrológicos</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close Astrological Meanings</source>
        <translation>Cerrar los significados astrológicos</translation>
    </message>
    <message>
        <source>Close Astrological Meanings|</source>
        <translation>Cerrar los significados astrológicos|</translation>
    </message>
</context>
<context>
    <name>TfrmBioChart</name>
    <message>
        <source>Physical</source>
        <translation>Físico</translation>
    </message>
    <message>
        <source>Physical Interpretation|</source>
        <translation>Interpretación física|</translation>
    </message>
    <message>
        <source>Intellectual</source>
        <translation>Intelectual</translation>
    </message>
    <message>
        <source>Intellectual Interpretation|</source>
        <translation>Interpretación intelectual|</translation>
    </message>
    <message>
        <source>Emotional</source>
        <translation>Emocional</translation>
    </message>
    <message>
        <source>Emotional Interpretation|</source>
        <translation>Interpretación emocional|</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print Cyclarion Chart|</source>
        <translation>Imprimir el gráfico Cyclarion|</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close Cyclarion Chart|</source>
        <translation>Cerrar el gráfico Cyclarion|</translation>
    </message>
    <message>
        <source>Cyclarions - %1</source>
        <translation>Cyclarions - %1</translation>
    </message>
    <message>
        <source>Cyclarion Chart for %1 born on %2</source>
        <translation>Gráfico Cyclarion de %1, nacido/a el %2</translation>
    </message>
</context>
<context>
    <name>TfrmBioInterpretations</name>
    <message>
        <source>Interpretations</source>
        <translation>Interpretaciones</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close Cyclarion Interpretations</source>
        <translation>Cerrar las interpretaciones Cyclarion</translation>
    </message>
</context>
<context>
    <name>TfrmBioName</name>
    <message>
        <source>The name &apos;%1&apos; cannot be stored: the birthday file cannot hold &apos;%2&apos;</source>
        <translation>No se puede guardar el nombre «%1»: el archivo de cumpleaños no puede contener «%2»</translation>
    </message>
    <message>
        <source>New/Edit Cyclarions</source>
        <translation>Nuevo/editar Cyclarions</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Birthday:</source>
        <translation>Nacimiento:</translation>
    </message>
    <message>
        <source>Bio Length</source>
        <translation>Duración bio</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 mes</translation>
    </message>
    <message>
        <source>3 month</source>
        <translation>3 meses</translation>
    </message>
    <message>
        <source>6 month</source>
        <translation>6 meses</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Bio</source>
        <translation>Bio</translation>
    </message>
    <message>
        <source>Display your cyclarions</source>
        <translation>Mostrar sus cyclarions</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Show your day of birth</source>
        <translation>Mostrar su día de nacimiento</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Edad</translation>
    </message>
    <message>
        <source>Show your age in days</source>
        <translation>Mostrar su edad en días</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete current birthday</source>
        <translation>Eliminar el cumpleaños actual</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancel birthday</source>
        <translation>Cancelar el cumpleaños</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save current birthday</source>
        <translation>Guardar el cumpleaños actual</translation>
    </message>
    <message>
        <source>New - %1</source>
        <translation>Nuevo - %1</translation>
    </message>
    <message>
        <source>Edit - %1</source>
        <translation>Editar - %1</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete %1&apos;s birthday?</source>
        <translation>¿Seguro que desea eliminar el cumpleaños de %1?</translation>
    </message>
</context>
<context>
    <name>TfrmCompatibility</name>
    <message>
        <source>Physical</source>
        <translation>Físico</translation>
    </message>
    <message>
        <source>Emotional</source>
        <translation>Emocional</translation>
    </message>
    <message>
        <source>Intellectual</source>
        <translation>Intelectual</translation>
    </message>
    <message>
        <source>Physical rhythm of both over the next month</source>
        <translation>Ritmo físico de ambos durante el próximo mes</translation>
    </message>
    <message>
        <source>Emotional rhythm of both over the next month</source>
        <translation>Ritmo emocional de ambos durante el próximo mes</translation>
    </message>
    <message>
        <source>Intellectual rhythm of both over the next month</source>
        <translation>Ritmo intelectual de ambos durante el próximo mes</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>Compatibilidad</translation>
    </message>
    <message>
        <source>&amp;First person:</source>
        <translation>&amp;Primera persona:</translation>
    </message>
    <message>
        <source>&amp;Second person:</source>
        <translation>&amp;Segunda persona:</translation>
    </message>
    <message>
        <source>&amp;Chart of the rhythm:</source>
        <translation>&amp;Gráfico del ritmo:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Add two people to the list to compare them.</source>
        <translation>Añada dos personas a la lista para compararlas.</translation>
    </message>
    <message>
        <source>Physical: %1 %</source>
        <translation>Físico: %1 %</translation>
    </message>
    <message>
        <source>Emotional: %1 %</source>
        <translation>Emocional: %1 %</translation>
    </message>
    <message>
        <source>Intellectual: %1 %</source>
        <translation>Intelectual: %1 %</translation>
    </message>
    <message>
        <source>Mean: %1 %</source>
        <translation>Media: %1 %</translation>
    </message>
    <message>
        <source>low</source>
        <translation>bajo</translation>
    </message>
    <message>
        <source>critical</source>
        <translation>crítico</translation>
    </message>
    <message>
        <source>high</source>
        <translation>alto</translation>
    </message>
</context>
<context>
    <name>TfrmCriticalDays</name>
    <message>
        <source>Critical Days</source>
        <translation>Días críticos</translation>
    </message>
    <message>
        <source>&amp;Name contains:</source>
        <translation>El &amp;nombre contiene:</translation>
    </message>
    <message>
        <source>Critical days</source>
        <translation>Días críticos</translation>
    </message>
    <message>
        <source>&amp;Export Calendar...</source>
        <translation>&amp;Exportar calendario...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Export Calendar</source>
        <translation>Exportar calendario</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics);;All files (*)</source>
        <translation>Archivos iCalendar (*.ics);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>; calendar written to %1</source>
        <translation>; calendario escrito en %1</translation>
    </message>
    <message numerus="yes">
        <source>%n critical days (%1 double, %2 triple) from %3 to %4</source>
        <translation>
            <numerusform>%n día crítico (%1 dobles, %2 triples) del %3 al %4</numerusform>
            <numerusform>%n días críticos (%1 dobles, %2 triples) del %3 al %4</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmImportBirthdays</name>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Import Birthdays</source>
        <translation>Importar cumpleaños</translation>
    </message>
    <message>
        <source>People found</source>
        <translation>Personas encontradas</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Cumpleaños</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nuevo</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(sin nombre)</translation>
    </message>
    <message>
        <source>Lines of the file that could not be &amp;read (%1):</source>
        <translation>Líneas del archivo que no se pudieron &amp;leer (%1):</translation>
    </message>
    <message>
        <source>Lines that could not be read</source>
        <translation>Líneas que no se pudieron leer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Import 1 Birthday</source>
        <translation>&amp;Importar 1 cumpleaños</translation>
    </message>
    <message>
        <source>imported</source>
        <translation>importado</translation>
    </message>
    <message numerus="yes">
        <source>%n person found in %1; %2 can be added. &amp;Check the ones to import:</source>
        <translation>
            <numerusform>%n persona encontrada en %1; %2 para añadir. &amp;Marque las que quiera importar:</numerusform>
            <numerusform>%n personas encontradas en %1; %2 para añadir. &amp;Marque las que quiera importar:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n people found in %1; %2 can be added. &amp;Check the ones to import:</source>
        <translation>
            <numerusform>%n persona encontrada en %1; %2 para añadir. &amp;Marque las que quiera importar:</numerusform>
            <numerusform>%n personas encontradas en %1; %2 para añadir. &amp;Marque las que quiera importar:</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2)</source>
        <translation>«%1» (%2)</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Columns read: %1</source>
        <translation>Columnas leídas: %1</translation>
    </message>
    <message>
        <source>%1 unavailable</source>
        <translation>%1 no disponible</translation>
    </message>
    <message numerus="yes">
        <source>&amp;Import %n Birthdays</source>
        <translation>
            <numerusform>&amp;Importar %n cumpleaños</numerusform>
            <numerusform>&amp;Importar %n cumpleaños</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n of %1 birthdays were imported before it</source>
        <translation>
            <numerusform>; se importó %n de %1 cumpleaños antes</numerusform>
            <numerusform>; se importaron %n de %1 cumpleaños antes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Many years of observation and examination have proven that since time began, man has </source>
        <translation>Muchos años de observación han demostrado que, desde el principio de los tiempos, el hombre </translation>
    </message>
    <message>
        <source>been subject to fluctuations in his life in the form of three interwoven rhythms, namely: </source>
        <translation>está sujeto en su vida a fluctuaciones en forma de tres ritmos entrelazados, a saber: </translation>
    </message>
    <message>
        <source>PHYSICAL RHYTHM (P), INTELLECTUAL RHYTHM (I) &amp; EMOTIONAL RHYTHM (E). These </source>
        <translation>RITMO FÍSICO (F), INTELECTUAL (I) Y EMOCIONAL (E). Estos </translation>
    </message>
    <message>
        <source>rhythms begin at the moment of your birth. Critical days (those with a rhythm crossing the </source>
        <translation>ritmos comienzan en el momento de su nacimiento. Los días críticos (cuando un ritmo cruza la </translation>
    </message>
    <message>
        <source>middle line), are those days where extra caution should be shown. These bring about an </source>
        <translation>línea media) son días en los que conviene tener especial cuidado. Nos ayudan a </translation>
    </message>
    <message>
        <source>understanding of the strains and stresses under which we live our daily lives. The worth of </source>
        <translation>comprender las tensiones y el estrés bajo los que vivimos cada día. El valor de los </translation>
    </message>
    <message>
        <source>Cyclarions and their usefulness in our daily lives, lies in recognizing our peak and low periods.</source>
        <translation>Cyclarions y su utilidad en la vida diaria residen en reconocer nuestros periodos altos y bajos.</translation>
    </message>
    <message>
        <source>Cyclarions</source>
        <translation>Cyclarions</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Birthdays</source>
        <translation>Cumpleaños</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nuevo...</translation>
    </message>
    <message>
        <source>New Cyclarion...</source>
        <translation>Nuevo Cyclarion...</translation>
    </message>
    <message>
        <source>&amp;Import Birthdays...</source>
        <translation>&amp;Importar cumpleaños...</translation>
    </message>
    <message>
        <source>Import Cyclarions from an address book...</source>
        <translation>Importar Cyclarions de una libreta de direcciones...</translation>
    </message>
    <message>
        <source>Backup...</source>
        <translation>Copia de seguridad...</translation>
    </message>
    <message>
        <source>Restore Cyclarions database...</source>
        <translation>Restaurar la base de datos de Cyclarions...</translation>
    </message>
    <message>
        <source>Restore...</source>
        <translation>Restaurar...</translation>
    </message>
    <message>
        <source>Critical Days...</source>
        <translation>Días críticos...</translation>
    </message>
    <message>
        <source>Critical days of all Cyclarions...</source>
        <translation>Días críticos de todos los Cyclarions...</translation>
    </message>
    <message>
        <source>&amp;Upcoming Birthdays...</source>
        <translation>&amp;Próximos cumpleaños...</translation>
    </message>
    <message>
        <source>Upcoming birthdays of all Cyclarions...</source>
        <translation>Próximos cumpleaños de todos los Cyclarions...</translation>
    </message>
    <message>
        <source>C&amp;ompatibility...</source>
        <translation>C&amp;ompatibilidad...</translation>
    </message>
    <message>
        <source>Compatibility of two Cyclarions...</source>
        <translation>Compatibilidad de dos Cyclarions...</translation>
    </message>
    <message>
        <source>&amp;Reminders...</source>
        <translation>&amp;Recordatorios...</translation>
    </message>
    <message>
        <source>Reminders of birthdays and critical days...</source>
        <translation>Recordatorios de cumpleaños y días críticos...</translation>
    </message>
    <message>
        <source>&amp;Setup Printer...</source>
        <translation>Con&amp;figurar impresora...</translation>
    </message>
    <message>
        <source>Setup Windows printer...</source>
        <translation>Configurar la impresora...</translation>
    </message>
    <message>
        <source>&amp;Exit...</source>
        <translation>&amp;Salir...</translation>
    </message>
    <message>
        <source>Exit Cyclarions...</source>
        <translation>Salir de Cyclarions...</translation>
    </message>
    <message>
        <source>Contents...</source>
        <translation>Contenido...</translation>
    </message>
    <message>
        <source>Help Contents...</source>
        <translation>Contenido de la ayuda...</translation>
    </message>
    <message>
        <source>Search For Help On...</source>
        <translation>Buscar ayuda sobre...</translation>
    </message>
    <message>
        <source>How to Use Help...</source>
        <translation>Cómo usar la ayuda...</translation>
    </message>
    <message>
        <source>About Cyclarions...</source>
        <translation>Acerca de Cyclarions...</translation>
    </message>
    <message>
        <source>Import Birthdays</source>
        <translation>Importar cumpleaños</translation>
    </message>
    <message>
        <source>Address books (*.vcf *.vcard *.csv);;vCard files (*.vcf *.vcard);;CSV files (*.csv);;All files (*)</source>
        <translation>Libretas de direcciones (*.vcf *.vcard *.csv);;Archivos vCard (*.vcf *.vcard);;Archivos CSV (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Cyclarions - %1</source>
        <translation>Cyclarions - %1</translation>
    </message>
    <message>
        <source>&amp;Year Planner...</source>
        <translation>Calendario &amp;anual...</translation>
    </message>
    <message>
        <source>Year planner of all Cyclarions...</source>
        <translation>Calendario anual de todos los Cyclarions...</translation>
    </message>
    <message numerus="yes">
        <source>%n Bio Records</source>
        <translation>
            <numerusform>%n registro bio</numerusform>
            <numerusform>%n registros bio</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Look</source>
        <translation>Aspec&amp;to</translation>
    </message>
    <message>
        <source>Light or dark windows...</source>
        <translation>Ventanas claras u oscuras...</translation>
    </message>
    <message>
        <source>Follow the &amp;desktop</source>
        <translation>Seguir al &amp;escritorio</translation>
    </message>
    <message>
        <source>Light or dark windows as the desktop has them</source>
        <translation>Ventanas claras u oscuras como las del escritorio</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Claro</translation>
    </message>
    <message>
        <source>Light windows</source>
        <translation>Ventanas claras</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Oscuro</translation>
    </message>
    <message>
        <source>Dark windows</source>
        <translation>Ventanas oscuras</translation>
    </message>
</context>
<context>
    <name>TfrmReminders</name>
    <message>
        <source>Reminders</source>
        <translation>Recordatorios</translation>
    </message>
    <message>
        <source>&amp;Remind me of birthdays and critical days</source>
        <translation>&amp;Recordarme los cumpleaños y los días críticos</translation>
    </message>
    <message>
        <source>At the &amp;time of day:</source>
        <translation>A la &amp;hora del día:</translation>
    </message>
    <message>
        <source>&amp;Birthdays, on the day</source>
        <translation>&amp;Cumpleaños, el mismo día</translation>
    </message>
    <message>
        <source>and &amp;days ahead (0 for none):</source>
        <translation>y &amp;días de antelación (0 para ninguno):</translation>
    </message>
    <message>
        <source>&amp;Critical days:</source>
        <translation>Días crí&amp;ticos:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Double and triple only</source>
        <translation>Solo dobles y triples</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>For &amp;everyone on the list</source>
        <translation>Para t&amp;odos los de la lista</translation>
    </message>
    <message>
        <source>For the c&amp;hosen people:</source>
        <translation>Para las &amp;personas elegidas:</translation>
    </message>
    <message>
        <source>Chosen people</source>
        <translation>Personas elegidas</translation>
    </message>
    <message>
        <source>Start in the tray after &amp;login</source>
        <translation>Iniciar en la bandeja del sistema al iniciar &amp;sesión</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TfrmUpcomingBirthdays</name>
    <message>
        <source>Upcoming Birthdays</source>
        <translation>Próximos cumpleaños</translation>
    </message>
    <message>
        <source>Upcoming birthdays</source>
        <translation>Próximos cumpleaños</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>Día de la semana</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Edad</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Editar...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source> (today)</source>
        <translation> (hoy)</translation>
    </message>
    <message numerus="yes">
        <source>%n birthday from %1 to %2</source>
        <translation>
            <numerusform>%n cumpleaños del %1 al %2</numerusform>
            <numerusform>%n cumpleaños del %1 al %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n birthdays from %1 to %2</source>
        <translation>
            <numerusform>%n cumpleaños del %1 al %2</numerusform>
            <numerusform>%n cumpleaños del %1 al %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n today</source>
        <translation>
            <numerusform>; %n hoy</numerusform>
            <numerusform>; %n hoy</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmYearPlanner</name>
    <message>
        <source>Year Planner</source>
        <translation>Calendario anual</translation>
    </message>
    <message>
        <source>&amp;Year:</source>
        <translation>&amp;Año:</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personas</translation>
    </message>
    <message>
        <source>&amp;Everyone</source>
        <translation>&amp;Todos</translation>
    </message>
    <message>
        <source>&amp;Chosen people:</source>
        <translation>&amp;Personas elegidas:</translation>
    </message>
    <message>
        <source>Chosen people</source>
        <translation>Personas elegidas</translation>
    </message>
    <message>
        <source>Pre&amp;view...</source>
        <translation>&amp;Vista previa...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Guardar como P&amp;DF...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>%1 (born %2)</source>
        <translation>%1 (nacimiento: %2)</translation>
    </message>
    <message>
        <source>Check the people the planner is for, or choose Everyone</source>
        <translation>Marque las personas del calendario, o elija Todos</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Vista previa de impresión</translation>
    </message>
    <message>
        <source>Save Year Planner as PDF</source>
        <translation>Guardar el calendario anual como PDF</translation>
    </message>
    <message>
        <source>planner-%1.pdf</source>
        <translation>calendario-%1.pdf</translation>
    </message>
</context>
</TS>
