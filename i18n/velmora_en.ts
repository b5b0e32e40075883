<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>Language</name>
    <message>
        <source>--lang needs a language: ru, en or source.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown language &quot;%1&quot; in %2: give ru, en or source.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language of the texts: ru, en or source (as written, no translation). Without it the window follows the system and the command line shows the source texts; the environment variable %1 chooses too.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
