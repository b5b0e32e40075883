<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>BitmapFile</name>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Bitmap image is not valid</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Stream read error</translation>
    </message>
    <message>
        <source>Bitmap image is too large to load: %1 x %2 pixels, more than the %3 pixels a picture may have.</source>
        <translation>Bitmap image is too large to load: %1 x %2 pixels, more than the %3 pixels a picture may have.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Compose a seal without a window.</source>
        <translation>Compose a seal without a window.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Show this help.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Show the version.</translation>
    </message>
    <message>
        <source>Seal colour as #RRGGBB.</source>
        <translation>Seal colour as #RRGGBB.</translation>
    </message>
    <message>
        <source>Mirror left to right.</source>
        <translation>Mirror left to right.</translation>
    </message>
    <message>
        <source>Mirror top to bottom.</source>
        <translation>Mirror top to bottom.</translation>
    </message>
    <message>
        <source>Blur once with strength S.</source>
        <translation>Blur once with strength S.</translation>
    </message>
    <message>
        <source>Unexpected arguments: %1</source>
        <translation>Unexpected arguments: %1</translation>
    </message>
    <message>
        <source>The colour must be #RRGGBB, not &quot;%1&quot;.</source>
        <translation>The colour must be #RRGGBB, not &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The blur strength must be a whole number, not &quot;%1&quot;.</source>
        <translation>The blur strength must be a whole number, not &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The maker&apos;s site, asked for updates and opened by the link (default %1, or the environment variable %2). Empty switches the update check off.</source>
        <translation>The maker&apos;s site, asked for updates and opened by the link (default %1, or the environment variable %2). Empty switches the update check off.</translation>
    </message>
    <message>
        <source>A template to load at start.</source>
        <translation>A template to load at start.</translation>
    </message>
    <message>
        <source>Save the seal image to FILE; the extension chooses the format (.png .jpg .jpeg .tif .tiff .svg .pdf, in any case), any other name is a BMP.</source>
        <translation>Save the seal image to FILE; the extension chooses the format (.png .jpg .jpeg .tif .tiff .svg .pdf, in any case), any other name is a BMP.</translation>
    </message>
    <message>
        <source>True size: the seal&apos;s outer diameter in millimetres (default 40).</source>
        <translation>True size: the seal&apos;s outer diameter in millimetres (default 40).</translation>
    </message>
    <message>
        <source>Write a raster FILE at true size with N dots per inch; without it a raster FILE is the 500-pixel view image. SVG and PDF are always true size.</source>
        <translation>Write a raster FILE at true size with N dots per inch; without it a raster FILE is the 500-pixel view image. SVG and PDF are always true size.</translation>
    </message>
    <message>
        <source>Pure black ink instead of the seal colour.</source>
        <translation>Pure black ink instead of the seal colour.</translation>
    </message>
    <message>
        <source>Paper and ink swapped.</source>
        <translation>Paper and ink swapped.</translation>
    </message>
    <message>
        <source>1-bit image: every pixel ink or paper (not with JPEG).</source>
        <translation>1-bit image: every pixel ink or paper (not with JPEG).</translation>
    </message>
    <message>
        <source>--bilevel cannot be used with a JPEG file: JPEG holds no 1-bit image.</source>
        <translation>--bilevel cannot be used with a JPEG file: JPEG holds no 1-bit image.</translation>
    </message>
    <message>
        <source>Note: the blur is left out of true-size output.</source>
        <translation>Note: the blur is left out of true-size output.</translation>
    </message>
    <message>
        <source>%1 cannot be given inside a batch line.</source>
        <translation>%1 cannot be given inside a batch line.</translation>
    </message>
    <message>
        <source>--help and --version cannot be given inside a batch line.</source>
        <translation>--help and --version cannot be given inside a batch line.</translation>
    </message>
    <message>
        <source>Set a control as typing it in would, after the template and before the colour; repeatable. The names are listed below.</source>
        <translation>Set a control as typing it in would, after the template and before the colour; repeatable. The names are listed below.</translation>
    </message>
    <message>
        <source>Lay all four rings out along their circles.</source>
        <translation>Lay all four rings out along their circles.</translation>
    </message>
    <message>
        <source>--jobs takes a whole number of threads above 0, not &quot;%1&quot;.</source>
        <translation>--jobs takes a whole number of threads above 0, not &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Nothing to write: give -o FILE for the image, -s FILE for the template, or --batch FILE.</source>
        <translation>Nothing to write: give -o FILE for the image, -s FILE for the template, or --batch FILE.</translation>
    </message>
    <message>
        <source>Check a seal for manufacture without a window.</source>
        <translation>Check a seal for manufacture without a window.</translation>
    </message>
    <message>
        <source>Designs round seals and stamps.
Without a window: velmora render --help, velmora check --help</source>
        <translation>Designs round seals and stamps.
Without a window: velmora render --help, velmora check --help</translation>
    </message>
    <message>
        <source>Not --%1, whatever the template says.</source>
        <translation>Not --%1, whatever the template says.</translation>
    </message>
    <message>
        <source>--%1 and --no-%1 contradict each other.</source>
        <translation>--%1 and --no-%1 contradict each other.</translation>
    </message>
    <message>
        <source>--%1 takes %2, not &quot;%3&quot;.</source>
        <translation>--%1 takes %2, not &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>A batch line cannot write to standard output (&quot;-&quot;).</source>
        <translation>A batch line cannot write to standard output (&quot;-&quot;).</translation>
    </message>
    <message>
        <source>Composes a seal without a window: load a template, set controls, choose the colour, place an emblem, compose, mirror, blur, then save the image and the template.</source>
        <translation>Composes a seal without a window: load a template, set controls, choose the colour, place an emblem, compose, mirror, blur, then save the image and the template.</translation>
    </message>
    <message>
        <source>--%1 names a file with a NUL character in it, which no file name can hold.</source>
        <translation>--%1 names a file with a NUL character in it, which no file name can hold.</translation>
    </message>
    <message>
        <source>check prints its findings on standard output: &quot;-&quot; is not a file for it.</source>
        <translation>check prints its findings on standard output: &quot;-&quot; is not a file for it.</translation>
    </message>
    <message>
        <source>Only one of -o and -s can write to standard output (&quot;-&quot;).</source>
        <translation>Only one of -o and -s can write to standard output (&quot;-&quot;).</translation>
    </message>
    <message>
        <source>takes 1 or 0, not &quot;%1&quot;.</source>
        <translation>takes 1 or 0, not &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>the table has no column &quot;output&quot; naming each seal&apos;s file.</source>
        <translation>the table has no column &quot;output&quot; naming each seal&apos;s file.</translation>
    </message>
    <message>
        <source>no option or --set name is called so, and no value takes it as {%1}.</source>
        <translation>no option or --set name is called so, and no value takes it as {%1}.</translation>
    </message>
    <message>
        <source>--batch and --csv cannot be given together.</source>
        <translation>--batch and --csv cannot be given together.</translation>
    </message>
    <message>
        <source>--jobs goes only with --batch or --csv.</source>
        <translation>--jobs goes only with --batch or --csv.</translation>
    </message>
    <message>
        <source>Fit the design after the emblem, as &quot;Подогнать всё&quot;: circle lines, ring letters and centre texts sized to pass the check at the --diameter (or the template&apos;s) with the check&apos;s limits.</source>
        <translation>Fit the design after the emblem, as &quot;Fit all&quot;: circle lines, ring letters and centre texts sized to pass the check at the --diameter (or the template&apos;s) with the check&apos;s limits.</translation>
    </message>
    <message>
        <source>not written: the check found errors.</source>
        <translation>not written: the check found errors.</translation>
    </message>
    <message>
        <source>%1 seal(s) checked, %2 failing; %3 error(s), %4 warning(s)
</source>
        <translation>%1 seal(s) checked, %2 failing; %3 error(s), %4 warning(s)
</translation>
    </message>
    <message>
        <source>--strict goes with --check.</source>
        <translation>--strict goes with --check.</translation>
    </message>
    <message>
        <source>Nothing written: the check found errors.</source>
        <translation>Nothing written: the check found errors.</translation>
    </message>
    <message>
        <source>limits: %1</source>
        <translation>limits: %1</translation>
    </message>
    <message>
        <source>The check&apos;s limits (and those --fit aims at): a set by its name (&quot;по умолчанию&quot;, &quot;фотополимер&quot;, &quot;лазерная резина&quot;, a set saved in the window, or &quot;user&quot; for the window&apos;s own), else an INI file with the settings&apos; keys. Without it, the default set, whoever runs the command.</source>
        <translation>The check&apos;s limits (and those --fit aims at): a set by its name (&quot;по умолчанию&quot;, &quot;фотополимер&quot;, &quot;лазерная резина&quot;, a set saved in the window, or &quot;user&quot; for the window&apos;s own), else an INI file with the settings&apos; keys. Without it, the default set, whoever runs the command.</translation>
    </message>
    <message>
        <source>Set one limit after --limits, in mm with a decimal point, by its settings&apos; name: %1; repeatable.</source>
        <translation>Set one limit after --limits, in mm with a decimal point, by its settings&apos; name: %1; repeatable.</translation>
    </message>
    <message>
        <source>Check the seal before writing it: a seal with errors is not written (exit status 3).</source>
        <translation>Check the seal before writing it: a seal with errors is not written (exit status 3).</translation>
    </message>
    <message>
        <source>Warnings of the check count as errors.</source>
        <translation>Warnings of the check count as errors.</translation>
    </message>
    <message>
        <source>Print the check as one JSON object: the limits used and the findings.</source>
        <translation>Print the check as one JSON object: the limits used and the findings.</translation>
    </message>
    <message>
        <source>Run one render per line of FILE, each from a fresh design; only --jobs, --check, --strict, --limits and --limit go with it, for every line.</source>
        <translation>Run one render per line of FILE, each from a fresh design; only --jobs, --check, --strict, --limits and --limit go with it, for every line.</translation>
    </message>
    <message>
        <source>Render one seal per row of the spreadsheet FILE (CSV, its header row naming the columns), each from a fresh design; only --jobs, --check, --strict, --limits and --limit go with it, for every row.</source>
        <translation>Render one seal per row of the spreadsheet FILE (CSV, its header row naming the columns), each from a fresh design; only --jobs, --check, --strict, --limits and --limit go with it, for every row.</translation>
    </message>
    <message>
        <source>Check one seal per line of FILE, each made as render --batch makes it; only --jobs, --strict, --limits and --limit go with it, for every line.</source>
        <translation>Check one seal per line of FILE, each made as render --batch makes it; only --jobs, --strict, --limits and --limit go with it, for every line.</translation>
    </message>
    <message>
        <source>Check one seal per row of the spreadsheet FILE, each made as render --csv makes it; only --jobs, --strict, --limits and --limit go with it.</source>
        <translation>Check one seal per row of the spreadsheet FILE, each made as render --csv makes it; only --jobs, --strict, --limits and --limit go with it.</translation>
    </message>
    <message>
        <source>Run a batch on N threads (default: one per core).</source>
        <translation>Run a batch on N threads (default: one per core).</translation>
    </message>
    <message>
        <source>Checks a seal for manufacture without a window: loads, sets and composes as render does, then prints the limits used, one finding a line and a count. Exit status 0: no errors; 3: errors found (with --strict, or warnings); 1: a step failed; 2: usage.</source>
        <translation>Checks a seal for manufacture without a window: loads, sets and composes as render does, then prints the limits used, one finding a line and a count. Exit status 0: no errors; 3: errors found (with --strict, or warnings); 1: a step failed; 2: usage.</translation>
    </message>
    <message>
        <source>--limits takes the name of a set or a file.</source>
        <translation>--limits takes the name of a set or a file.</translation>
    </message>
    <message>
        <source>
A print shop&apos;s check of a spreadsheet&apos;s seals against photopolymer limits, warnings failing too:
  velmora check --csv branches.csv --limits фотополимер --strict
</source>
        <translation>
A print shop&apos;s check of a spreadsheet&apos;s seals against photopolymer limits, warnings failing too:
  velmora check --csv branches.csv --limits фотополимер --strict
</translation>
    </message>
    <message>
        <source>
A print shop&apos;s seals from a spreadsheet, only those that pass the check written:
  velmora render --csv branches.csv --check --limits фотополимер
</source>
        <translation>
A print shop&apos;s seals from a spreadsheet, only those that pass the check written:
  velmora render --csv branches.csv --check --limits фотополимер
</translation>
    </message>
    <message>
        <source>%1 takes no other option but --jobs, --strict, --limits, --limit and (with render) --check: each %2 holds the options of one seal.</source>
        <translation>%1 takes no other option but --jobs, --strict, --limits, --limit and (with render) --check: each %2 holds the options of one seal.</translation>
    </message>
    <message>
        <source>row of the table</source>
        <translation>row of the table</translation>
    </message>
    <message>
        <source>line of the batch file</source>
        <translation>line of the batch file</translation>
    </message>
    <message>
        <source>--json reports one seal: it does not go with %1.</source>
        <translation>--json reports one seal: it does not go with %1.</translation>
    </message>
    <message>
        <source>--limits: &quot;%1&quot; is neither a set of limits nor a file.</source>
        <translation>--limits: &quot;%1&quot; is neither a set of limits nor a file.</translation>
    </message>
    <message>
        <source>The emblem&apos;s width in millimetres at the production diameter; its height follows its proportions.</source>
        <translation>The emblem&apos;s width in millimetres at the production diameter; its height follows its proportions.</translation>
    </message>
    <message>
        <source>Trace a picture emblem into outlines, kept as vectors in PDF and SVG.</source>
        <translation>Trace a picture emblem into outlines, kept as vectors in PDF and SVG.</translation>
    </message>
    <message>
        <source>Place the emblem FILE (BMP, PNG, JPEG or SVG) at the emblem position.</source>
        <translation>Place the emblem FILE (BMP, PNG, JPEG or SVG) at the emblem position.</translation>
    </message>
    <message>
        <source>Warning: the emblem: %1</source>
        <translation>Warning: the emblem: %1</translation>
    </message>
    <message>
        <source>Load the template FILE first, or a design file (.velmora) of an oval seal or a stamp: the content tells which.</source>
        <translation>Load the template FILE first, or a design file (.velmora) of an oval seal or a stamp: the content tells which.</translation>
    </message>
    <message>
        <source>Start from the default design of this shape: round (the default), oval or stamp; each is made at its own size.</source>
        <translation>Start from the default design of this shape: round (the default), oval or stamp; each is made at its own size.</translation>
    </message>
    <message>
        <source>Start from a ready-made stamp (implies --shape stamp): %1.</source>
        <translation>Start from a ready-made stamp (implies --shape stamp): %1.</translation>
    </message>
    <message>
        <source>Save the design as a template FILE; an oval seal or a stamp as a design file (.velmora).</source>
        <translation>Save the design as a template FILE; an oval seal or a stamp as a design file (.velmora).</translation>
    </message>
    <message>
        <source>--shape takes round, oval or stamp, not &quot;%1&quot;.</source>
        <translation>--shape takes round, oval or stamp, not &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--preset: there is no ready-made stamp &quot;%1&quot;; there are %2.</source>
        <translation>--preset: there is no ready-made stamp &quot;%1&quot;; there are %2.</translation>
    </message>
    <message>
        <source>--preset names a ready-made stamp: it goes only with --shape stamp.</source>
        <translation>--preset names a ready-made stamp: it goes only with --shape stamp.</translation>
    </message>
    <message>
        <source>--preset and -t both give the design to start from: give one of them.</source>
        <translation>--preset and -t both give the design to start from: give one of them.</translation>
    </message>
    <message>
        <source>an oval seal</source>
        <translation>an oval seal</translation>
    </message>
    <message>
        <source>a stamp</source>
        <translation>a stamp</translation>
    </message>
    <message>
        <source>--set %1 is a name of %2, not of the round seal: give --shape %3.</source>
        <translation>--set %1 is a name of %2, not of the round seal: give --shape %3.</translation>
    </message>
    <message>
        <source>--set %1 is a name of the round seal; those of %2 begin with &quot;%3.&quot; (see --help).</source>
        <translation>--set %1 is a name of the round seal; those of %2 begin with &quot;%3.&quot; (see --help).</translation>
    </message>
    <message>
        <source>--set %1 is a name of %2, and this design is %3.</source>
        <translation>--set %1 is a name of %2, and this design is %3.</translation>
    </message>
    <message>
        <source>--diameter is for the round seal: %1 has a size of its own (--set %2.width, %2.height).</source>
        <translation>--diameter is for the round seal: %1 has a size of its own (--set %2.width, %2.height).</translation>
    </message>
    <message>
        <source>%1 is an option of the round seal; %2 does not take it.</source>
        <translation>%1 is an option of the round seal; %2 does not take it.</translation>
    </message>
    <message>
        <source>-t %1 is a round seal&apos;s template, and --shape asks for another shape.</source>
        <translation>-t %1 is a round seal&apos;s template, and --shape asks for another shape.</translation>
    </message>
    <message>
        <source>-t %1 holds another shape than --shape asks for.</source>
        <translation>-t %1 holds another shape than --shape asks for.</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Note: %1</translation>
    </message>
</context>
<context>
    <name>DesignFile</name>
    <message>
        <source>oval %1</source>
        <translation>oval %1</translation>
    </message>
    <message>
        <source>ring %1</source>
        <translation>ring %1</translation>
    </message>
    <message>
        <source>centre line %1</source>
        <translation>centre line %1</translation>
    </message>
    <message>
        <source>the frame</source>
        <translation>the frame</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>row %1</translation>
    </message>
    <message>
        <source>%1, cell %2</source>
        <translation>%1, cell %2</translation>
    </message>
    <message>
        <source>the emblem</source>
        <translation>the emblem</translation>
    </message>
    <message>
        <source>%1 cannot be read as outlines.</source>
        <translation>%1 cannot be read as outlines.</translation>
    </message>
    <message>
        <source>%1 is not a PNG picture in base64.</source>
        <translation>%1 is not a PNG picture in base64.</translation>
    </message>
    <message>
        <source>%1 is a picture of %2 x %3 pixels, more than %4 pixels a side.</source>
        <translation>%1 is a picture of %2 x %3 pixels, more than %4 pixels a side.</translation>
    </message>
    <message>
        <source>%1 is not an object of keys and values.</source>
        <translation>%1 is not an object of keys and values.</translation>
    </message>
    <message>
        <source>%1 is not a list.</source>
        <translation>%1 is not a list.</translation>
    </message>
    <message>
        <source>%1 holds %2 entries, more than %3.</source>
        <translation>%1 holds %2 entries, more than %3.</translation>
    </message>
    <message>
        <source>%1 is not a number.</source>
        <translation>%1 is not a number.</translation>
    </message>
    <message>
        <source>%1 is %2, not a size above 0 and at most %3 mm.</source>
        <translation>%1 is %2, not a size above 0 and at most %3 mm.</translation>
    </message>
    <message>
        <source>%1 is %2, not an angle from %3 to %4 degrees.</source>
        <translation>%1 is %2, not an angle from %3 to %4 degrees.</translation>
    </message>
    <message>
        <source>%1 is %2, not a length from %3 to %4 mm.</source>
        <translation>%1 is %2, not a length from %3 to %4 mm.</translation>
    </message>
    <message>
        <source>%1 is not a weight: a whole number from 1 to 1000.</source>
        <translation>%1 is not a weight: a whole number from 1 to 1000.</translation>
    </message>
    <message>
        <source>%1 is not true or false.</source>
        <translation>%1 is not true or false.</translation>
    </message>
    <message>
        <source>%1 is not a text.</source>
        <translation>%1 is not a text.</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters.</source>
        <translation>%1 is longer than %2 characters.</translation>
    </message>
    <message>
        <source>%1 is not a colour written #RRGGBB.</source>
        <translation>%1 is not a colour written #RRGGBB.</translation>
    </message>
    <message>
        <source>%1 is not one of %2.</source>
        <translation>%1 is not one of %2.</translation>
    </message>
    <message>
        <source>The file is too large to be a design file.</source>
        <translation>The file is too large to be a design file.</translation>
    </message>
    <message>
        <source>The file is not a design file: it is not sound JSON text (the fault is at byte %1).</source>
        <translation>The file is not a design file: it is not sound JSON text (the fault is at byte %1).</translation>
    </message>
    <message>
        <source>The file is not a design file: its JSON text is not an object of keys and values.</source>
        <translation>The file is not a design file: its JSON text is not an object of keys and values.</translation>
    </message>
    <message>
        <source>The file is not a Velmora design file: it has no &quot;format&quot;: &quot;%1&quot;.</source>
        <translation>The file is not a Velmora design file: it has no &quot;format&quot;: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The design file has no &quot;version&quot;: a whole number from 1 up.</source>
        <translation>The design file has no &quot;version&quot;: a whole number from 1 up.</translation>
    </message>
    <message>
        <source>The design file is of version %1, newer than this Velmora reads (up to version %2): open it in a newer Velmora.</source>
        <translation>The design file is of version %1, newer than this Velmora reads (up to version %2): open it in a newer Velmora.</translation>
    </message>
    <message>
        <source>The design file&apos;s &quot;shape&quot; is neither &quot;%1&quot; nor &quot;%2&quot;.</source>
        <translation>The design file&apos;s &quot;shape&quot; is neither &quot;%1&quot; nor &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The design file cannot be read: %1</source>
        <translation>The design file cannot be read: %1</translation>
    </message>
    <message>
        <source>%1 is a picture of %2 x %3 pixels, too large to load: a picture may take at most %4 MB.</source>
        <translation>%1 is a picture of %2 x %3 pixels, too large to load: a picture may take at most %4 MB.</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Шаблоны (*.txt);;Все файлы (*)</source>
        <translation>Templates (*.txt);;All files (*)</translation>
    </message>
    <message>
        <source>BMP (*.bmp);;PNG (*.png);;Все файлы (*)</source>
        <translation>BMP (*.bmp);;PNG (*.png);;All files (*)</translation>
    </message>
    <message>
        <source>Velmora</source>
        <translation>Velmora</translation>
    </message>
    <message>
        <source>PDF (*.pdf);;SVG (*.svg);;PNG (*.png);;TIFF (*.tif *.tiff);;BMP (*.bmp);;JPEG (*.jpg *.jpeg);;Все файлы (*)</source>
        <translation>PDF (*.pdf);;SVG (*.svg);;PNG (*.png);;TIFF (*.tif *.tiff);;BMP (*.bmp);;JPEG (*.jpg *.jpeg);;All files (*)</translation>
    </message>
    <message>
        <source>Сохранить изменения в шаблоне «%1» перед закрытием?</source>
        <translation>Save the changes to the template “%1” before closing?</translation>
    </message>
    <message>
        <source>Если не сохранить, изменения будут потеряны.</source>
        <translation>If you do not save, the changes will be lost.</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Не сохранять</source>
        <translation>Don&apos;t save</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Всё равно сохранить</source>
        <translation>Save anyway</translation>
    </message>
    <message>
        <source>Файл «%1» уже существует. Заменить его?</source>
        <translation>The file “%1” already exists. Replace it?</translation>
    </message>
    <message>
        <source>Заменить</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Диаметр печати</source>
        <translation>Seal diameter</translation>
    </message>
    <message>
        <source>Диаметр готовой печати, мм:</source>
        <translation>Diameter of the finished seal, mm:</translation>
    </message>
    <message>
        <source>Шрифт кольца %1</source>
        <translation>Font of ring %1</translation>
    </message>
    <message>
        <source>Набор пределов</source>
        <translation>Set of limits</translation>
    </message>
    <message>
        <source>Сохранить пределы как набор с именем:</source>
        <translation>Save the limits as a set named:</translation>
    </message>
    <message>
        <source>Гербы (*.bmp *.png *.jpg *.jpeg *.svg);;BMP (*.bmp);;PNG (*.png);;JPEG (*.jpg *.jpeg);;SVG (*.svg);;Все файлы (*)</source>
        <translation>Emblems (*.bmp *.png *.jpg *.jpeg *.svg);;BMP (*.bmp);;PNG (*.png);;JPEG (*.jpg *.jpeg);;SVG (*.svg);;All files (*)</translation>
    </message>
    <message>
        <source>Макеты Velmora (*.velmora);;Все файлы (*)</source>
        <translation>Velmora designs (*.velmora);;All files (*)</translation>
    </message>
</context>
<context>
    <name>Effects</name>
    <message>
        <source>Scan line index out of range</source>
        <translation>Scan line index out of range</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Invalid floating point operation</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Floating point division by zero</translation>
    </message>
</context>
<context>
    <name>EmblemFile</name>
    <message>
        <source>%1 image is too large to load: %2 x %3 pixels, more than the %4 pixels a picture may have.</source>
        <translation>%1 image is too large to load: %2 x %3 pixels, more than the %4 pixels a picture may have.</translation>
    </message>
    <message>
        <source>%1 image is damaged: %2</source>
        <translation>%1 image is damaged: %2</translation>
    </message>
    <message>
        <source>The emblem of %1 x %2 pixels cannot be kept in a template, which holds at most %3 pixels on a side.</source>
        <translation>The emblem of %1 x %2 pixels cannot be kept in a template, which holds at most %3 pixels on a side.</translation>
    </message>
    <message>
        <source>SVG image is damaged: Qt cannot read it.</source>
        <translation>SVG image is damaged: Qt cannot read it.</translation>
    </message>
    <message>
        <source>SVG image is damaged: the picture has no size.</source>
        <translation>SVG image is damaged: the picture has no size.</translation>
    </message>
</context>
<context>
    <name>EmblemTrace</name>
    <message>
        <source>There is not enough memory to trace the emblem of %1 x %2 pixels.</source>
        <translation>There is not enough memory to trace the emblem of %1 x %2 pixels.</translation>
    </message>
    <message>
        <source>The emblem of %1 x %2 pixels is too large to trace: at most %3 x %3 pixels are traced.</source>
        <translation>The emblem of %1 x %2 pixels is too large to trace: at most %3 x %3 pixels are traced.</translation>
    </message>
</context>
<context>
    <name>Fields</name>
    <message>
        <source>размер круга %1</source>
        <translation>circle %1 size</translation>
    </message>
    <message>
        <source>толщина круга %1</source>
        <translation>circle %1 line width</translation>
    </message>
    <message>
        <source>расстояние кольца %1 от края</source>
        <translation>ring %1 distance from edge</translation>
    </message>
    <message>
        <source>начальный угол кольца %1</source>
        <translation>ring %1 start angle</translation>
    </message>
    <message>
        <source>конечный угол кольца %1</source>
        <translation>ring %1 end angle</translation>
    </message>
    <message>
        <source>X буквы кольца %1</source>
        <translation>ring %1 letter X</translation>
    </message>
    <message>
        <source>Y буквы кольца %1</source>
        <translation>ring %1 letter Y</translation>
    </message>
    <message>
        <source>угол буквы кольца %1</source>
        <translation>ring %1 letter angle</translation>
    </message>
    <message>
        <source>X текста в центре %1</source>
        <translation>centre text %1 X</translation>
    </message>
    <message>
        <source>Y текста в центре %1</source>
        <translation>centre text %1 Y</translation>
    </message>
    <message>
        <source>размер шрифта текста в центре %1</source>
        <translation>centre text %1 font size</translation>
    </message>
    <message>
        <source>X герба</source>
        <translation>emblem X</translation>
    </message>
    <message>
        <source>Y герба</source>
        <translation>emblem Y</translation>
    </message>
    <message>
        <source>сила размытия</source>
        <translation>blur strength</translation>
    </message>
    <message>
        <source>показ круга %1</source>
        <translation>circle %1 shown</translation>
    </message>
    <message>
        <source>показ текста кольца %1</source>
        <translation>ring %1 text shown</translation>
    </message>
    <message>
        <source>«по кругу» кольца %1</source>
        <translation>ring %1 “along the circle”</translation>
    </message>
    <message>
        <source>показ текста в центре %1</source>
        <translation>centre text %1 shown</translation>
    </message>
    <message>
        <source>зеркало по горизонтали</source>
        <translation>mirror left to right</translation>
    </message>
    <message>
        <source>зеркало по вертикали</source>
        <translation>mirror top to bottom</translation>
    </message>
    <message>
        <source>текст на поле</source>
        <translation>text on the field</translation>
    </message>
    <message>
        <source>текст кольца %1</source>
        <translation>ring %1 text</translation>
    </message>
    <message>
        <source>текст в центре %1</source>
        <translation>centre text %1</translation>
    </message>
</context>
<context>
    <name>FileWriting</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Cannot create file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>The file could not be written in full.</source>
        <translation>The file could not be written in full.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Cannot open file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>A file name cannot hold a NUL character.</source>
        <translation>A file name cannot hold a NUL character.</translation>
    </message>
</context>
<context>
    <name>Fitting</name>
    <message>
        <source>Подогнать можно только концентрический рисунок: %1</source>
        <translation>Only a concentric design can be fitted: %1</translation>
    </message>
    <message>
        <source>размер круга 1 должен быть %1, а он %2.</source>
        <translation>circle 1&apos;s size must be %1, but it is %2.</translation>
    </message>
    <message>
        <source>расстояние d кольца %1 должно быть не больше 0, а оно %2.</source>
        <translation>ring %1&apos;s distance d must be 0 or less, but it is %2.</translation>
    </message>
</context>
<context>
    <name>ImageExport</name>
    <message>
        <source>The image could not be encoded as %1</source>
        <translation>The image could not be encoded as %1</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>--lang needs a language: ru, en or source.</source>
        <translation>--lang needs a language: ru, en or source.</translation>
    </message>
    <message>
        <source>Unknown language &quot;%1&quot; in %2: give ru, en or source.</source>
        <translation>Unknown language &quot;%1&quot; in %2: give ru, en or source.</translation>
    </message>
    <message>
        <source>The language of the texts: ru, en or source (as written, no translation). Without it the window follows the system and the command line shows the source texts; the environment variable %1 chooses too.</source>
        <translation>The language of the texts: ru, en or source (as written, no translation). Without it the window follows the system and the command line shows the source texts; the environment variable %1 chooses too.</translation>
    </message>
</context>
<context>
    <name>Limits</name>
    <message>
        <source>Дайте набору пределов имя.</source>
        <translation>Give the set of limits a name.</translation>
    </message>
    <message>
        <source>«%1» — имя набора программы: выберите другое.</source>
        <translation>“%1” is the name of one of the program&apos;s sets: choose another.</translation>
    </message>
    <message>
        <source>В имени набора не может быть «/» и «\»: «%1».</source>
        <translation>A set&apos;s name cannot hold “/” or “\”: “%1”.</translation>
    </message>
    <message>
        <source>--limit takes KEY=MM, not &quot;%1&quot;.</source>
        <translation>--limit takes KEY=MM, not &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--limit: no limit is called &quot;%1&quot;; the limits are %2.</source>
        <translation>--limit: no limit is called &quot;%1&quot;; the limits are %2.</translation>
    </message>
    <message>
        <source>--limit %1 takes millimetres above 0 and below %2 with a decimal point, not &quot;%3&quot;.</source>
        <translation>--limit %1 takes millimetres above 0 and below %2 with a decimal point, not &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>%1: a group&apos;s name is not closed with &quot;]&quot;.</source>
        <translation>%1: a group&apos;s name is not closed with &quot;]&quot;.</translation>
    </message>
    <message>
        <source>%1: a line of limits reads KEY=MM.</source>
        <translation>%1: a line of limits reads KEY=MM.</translation>
    </message>
    <message>
        <source>%1: no limit is called &quot;%2&quot;.</source>
        <translation>%1: no limit is called &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>%1: %2 takes millimetres above 0 and below %3 with a decimal point, not &quot;%4&quot;.</source>
        <translation>%1: %2 takes millimetres above 0 and below %3 with a decimal point, not &quot;%4&quot;.</translation>
    </message>
</context>
<context>
    <name>MillimetreTips</name>
    <message>
        <source>Линия круга %1: %2 мм при диаметре печати %3 мм</source>
        <translation>Line of circle %1: %2 mm at a seal diameter of %3 mm</translation>
    </message>
    <message>
        <source>Высота прописных кольца %1: %2 мм при диаметре печати %3 мм</source>
        <translation>Capital height of ring %1: %2 mm at a seal diameter of %3 mm</translation>
    </message>
    <message>
        <source>Высота прописных центрального текста %1: %2 мм при диаметре печати %3 мм</source>
        <translation>Capital height of centre text %1: %2 mm at a seal diameter of %3 mm</translation>
    </message>
    <message>
        <source>круг %1 — %2 мм</source>
        <translation>circle %1 — %2 mm</translation>
    </message>
    <message>
        <source>кольцо %1 — %2 мм</source>
        <translation>ring %1 — %2 mm</translation>
    </message>
    <message>
        <source>центральный текст %1 — %2 мм</source>
        <translation>centre text %1 — %2 mm</translation>
    </message>
    <message>
        <source>Линии: %1.</source>
        <translation>Lines: %1.</translation>
    </message>
    <message>
        <source>Высота прописных: %1.</source>
        <translation>Capital height: %1.</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; is not a valid integer value</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid boolean value</source>
        <translation>&apos;%1&apos; is not a valid boolean value</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>List index out of bounds (%1)</translation>
    </message>
    <message>
        <source>ru_RU</source>
        <comment>the locale of the numbers in the texts</comment>
        <translation>en_GB</translation>
    </message>
    <message>
        <source>«%1» — не диаметр печати: введите число миллиметров от %2 до %3, например 40 или 40,5.</source>
        <translation>“%1” is not a seal diameter: enter a number of millimetres from %2 to %3, such as 40 or 40.5.</translation>
    </message>
</context>
<context>
    <name>Preflight</name>
    <message numerus="yes">
        <source>%n букв(а)</source>
        <translation>
            <numerusform>%n letter</numerusform>
            <numerusform>%n letters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n пар(а) букв</source>
        <translation>
            <numerusform>%n pair of letters</numerusform>
            <numerusform>%n pairs of letters</numerusform>
        </translation>
    </message>
    <message>
        <source>буква %1 «%2»</source>
        <translation>letter %1 “%2”</translation>
    </message>
    <message>
        <source>кольцо %1, %2</source>
        <translation>ring %1, %2</translation>
    </message>
    <message>
        <source>центральный текст %1</source>
        <translation>centre text %1</translation>
    </message>
    <message>
        <source>текст «%1»</source>
        <translation>text “%1”</translation>
    </message>
    <message>
        <source>кольцо %1: </source>
        <translation>ring %1: </translation>
    </message>
    <message>
        <source>%1 ниже %2 мм</source>
        <translation>%1 below %2 mm</translation>
    </message>
    <message>
        <source>%1 за краем</source>
        <translation>%1 beyond the edge</translation>
    </message>
    <message>
        <source>%1 на линии круга %2</source>
        <translation>%1 on the line of circle %2</translation>
    </message>
    <message>
        <source>%1 касаются друг друга</source>
        <translation>%1 touching each other</translation>
    </message>
    <message>
        <source>%1 ближе %2 мм к кругу %3</source>
        <translation>%1 closer than %2 mm to circle %3</translation>
    </message>
    <message>
        <source>%1 ближе %2 мм друг к другу</source>
        <translation>%1 closer than %2 mm to each other</translation>
    </message>
    <message>
        <source>герб: за краем</source>
        <translation>emblem: beyond the edge</translation>
    </message>
    <message>
        <source>круг %1: линия %2 мм, меньше %3 мм</source>
        <translation>circle %1: line %2 mm, thinner than %3 mm</translation>
    </message>
    <message>
        <source>круг %1: за краем</source>
        <translation>circle %1: beyond the edge</translation>
    </message>
    <message>
        <source>%1: высота прописных %2 мм, меньше %3 мм</source>
        <translation>%1: capital height %2 mm, less than %3 mm</translation>
    </message>
    <message>
        <source>%1: за краем</source>
        <translation>%1: beyond the edge</translation>
    </message>
    <message>
        <source>%1: на линии круга %2</source>
        <translation>%1: on the line of circle %2</translation>
    </message>
    <message>
        <source>%1: до круга %2 %3 мм, меньше %4 мм</source>
        <translation>%1: %3 mm from circle %2, less than %4 mm</translation>
    </message>
    <message>
        <source>%1 и %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>: касаются</source>
        <translation>: touching</translation>
    </message>
    <message>
        <source>: зазор %1 мм, меньше %2 мм</source>
        <translation>: gap %1 mm, less than %2 mm</translation>
    </message>
    <message>
        <source>error: </source>
        <translation>error: </translation>
    </message>
    <message>
        <source>warning: </source>
        <translation>warning: </translation>
    </message>
    <message>
        <source>%1 error(s), %2 warning(s)
</source>
        <translation>%1 error(s), %2 warning(s)
</translation>
    </message>
    <message>
        <source>%1 со штрихом тоньше %2 мм, самый тонкий %3 мм</source>
        <translation>%1 with strokes thinner than %2 mm, the thinnest %3 mm</translation>
    </message>
    <message>
        <source>%1: штрих %2 мм, тоньше %3 мм</source>
        <translation>%1: stroke %2 mm, thinner than %3 mm</translation>
    </message>
    <message>
        <source>кольцо %1: буквы «%2» не совпадают с текстом «%3»</source>
        <translation>ring %1: the letters &quot;%2&quot; do not spell its text &quot;%3&quot;</translation>
    </message>
    <message>
        <source>герб и кольцо %1: %2, краска сливается</source>
        <translation>emblem and ring %1: %2, the ink merges</translation>
    </message>
    <message>
        <source>герб и кольцо %1: %2 ближе %3 мм</source>
        <translation>emblem and ring %1: %2 closer than %3 mm</translation>
    </message>
    <message>
        <source>герб</source>
        <translation>emblem</translation>
    </message>
    <message>
        <source>%1: белый зазор %2 мм, меньше %3 мм</source>
        <translation>%1: white gap %2 mm, less than %3 mm</translation>
    </message>
    <message>
        <source>%1 и %2: краска сливается</source>
        <translation>%1 and %2: the ink merges</translation>
    </message>
    <message>
        <source>%1 и %2: зазор %3 мм, меньше %4 мм</source>
        <translation>%1 and %2: gap %3 mm, less than %4 mm</translation>
    </message>
    <message>
        <source>круг %1</source>
        <translation>circle %1</translation>
    </message>
    <message>
        <source>%1: %2 точек на дюйм при печати, нужно %3</source>
        <translation>%1: %2 dots per inch when printed, %3 needed</translation>
    </message>
    <message>
        <source>герб: %1</source>
        <translation>emblem: %1</translation>
    </message>
    <message>
        <source>строка %1</source>
        <translation>row %1</translation>
    </message>
    <message>
        <source>овал %1</source>
        <translation>oval %1</translation>
    </message>
    <message>
        <source>центральная строка %1</source>
        <translation>centre line %1</translation>
    </message>
    <message>
        <source>внутренняя рамка</source>
        <translation>inner frame</translation>
    </message>
    <message>
        <source>рамка</source>
        <translation>frame</translation>
    </message>
    <message>
        <source>%1, линия для записи</source>
        <translation>%1, line to write on</translation>
    </message>
    <message>
        <source>%1, ячейка %2</source>
        <translation>%1, cell %2</translation>
    </message>
    <message>
        <source>%1, линия между ячейками %2 и %3</source>
        <translation>%1, line between cells %2 and %3</translation>
    </message>
    <message>
        <source>линия под строкой %1</source>
        <translation>line under row %1</translation>
    </message>
    <message>
        <source>эллипс</source>
        <translation>ellipse</translation>
    </message>
    <message>
        <source>прямоугольник</source>
        <translation>rectangle</translation>
    </message>
    <message>
        <source>линия</source>
        <translation>line</translation>
    </message>
    <message>
        <source>%1 и кольцо %2: %3, краска сливается</source>
        <translation>%1 and ring %2: %3, the ink merges</translation>
    </message>
    <message>
        <source>%1 и кольцо %2: %3 ближе %4 мм</source>
        <translation>%1 and ring %2: %3 closer than %4 mm</translation>
    </message>
    <message>
        <source>%1: линия %2 мм, меньше %3 мм</source>
        <translation>%1: line %2 mm, thinner than %3 mm</translation>
    </message>
</context>
<context>
    <name>PreflightDialog</name>
    <message>
        <source>Линия круга, ошибка ниже:</source>
        <translation>Circle line, error below:</translation>
    </message>
    <message>
        <source>Линия круга, предупреждение ниже:</source>
        <translation>Circle line, warning below:</translation>
    </message>
    <message>
        <source>Высота прописных, ошибка ниже:</source>
        <translation>Capital height, error below:</translation>
    </message>
    <message>
        <source>Высота прописных, предупреждение ниже:</source>
        <translation>Capital height, warning below:</translation>
    </message>
    <message>
        <source>Зазор, предупреждение ниже:</source>
        <translation>Gap, warning below:</translation>
    </message>
    <message>
        <source>Ошибка: так печать не изготовить</source>
        <translation>Error: the seal cannot be made like this</translation>
    </message>
    <message>
        <source>Предупреждение: изготовитель может вернуть макет</source>
        <translation>Warning: the stamp maker may send the artwork back</translation>
    </message>
    <message>
        <source>Печать диаметром %1 мм: замечаний нет.</source>
        <translation>Seal of %1 mm across: nothing found.</translation>
    </message>
    <message>
        <source>Печать диаметром %1 мм: ошибок %2, предупреждений %3. Выберите строку, чтобы увидеть место на печати.</source>
        <translation>Seal of %1 mm across: %2 error(s), %3 warning(s). Choose a line to see its place on the seal.</translation>
    </message>
    <message>
        <source>Проверка</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Пределы изготовителя, мм</source>
        <translation>The stamp maker&apos;s limits, mm</translation>
    </message>
    <message>
        <source> мм</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>По умолчанию</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Увеличьте шрифт: кнопка «шрифт» для колец, «размер шрифта» для текста в центре.</source>
        <translation>Make the letters larger: the &quot;font&quot; button for the rings, &quot;font size&quot; for the centre texts.</translation>
    </message>
    <message>
        <source>Исправить</source>
        <translation>Fix</translation>
    </message>
    <message>
        <source>Подогнать то, к чему относится строка</source>
        <translation>Fit what this line is about</translation>
    </message>
    <message>
        <source>Увеличьте «толщину» круга %1.</source>
        <translation>Increase the &quot;width&quot; of circle %1.</translation>
    </message>
    <message>
        <source>Увеличьте шрифт: кнопка «шрифт» кольца %1 или «вписать».</source>
        <translation>Make the letters larger: the &quot;font&quot; button of ring %1, or &quot;fit&quot;.</translation>
    </message>
    <message>
        <source>Увеличьте «размер шрифта» центрального текста %1 или нажмите «вписать».</source>
        <translation>Increase the &quot;font size&quot; of centre text %1, or press &quot;fit&quot;.</translation>
    </message>
    <message>
        <source>Сдвиньте буквы внутрь: «растояние от края» кольца %1 или «вписать».</source>
        <translation>Move the letters inwards: the &quot;distance from edge&quot; of ring %1, or &quot;fit&quot;.</translation>
    </message>
    <message>
        <source>Сдвиньте текст внутрь: «расположение Х У» центрального текста %1 или «вписать».</source>
        <translation>Move the text inwards: the &quot;position X Y&quot; of centre text %1, or &quot;fit&quot;.</translation>
    </message>
    <message>
        <source>Уменьшите «Размер %1 круга».</source>
        <translation>Decrease &quot;Circle %1 size&quot;.</translation>
    </message>
    <message>
        <source>Сдвиньте герб внутрь: «Расположение х у» герба.</source>
        <translation>Move the emblem inwards: the emblem&apos;s &quot;Position x y&quot;.</translation>
    </message>
    <message>
        <source>Поставьте буквы между линиями: «растояние от края» кольца %1, «Размер %2 круга» или «вписать».</source>
        <translation>Put the letters between the lines: the &quot;distance from edge&quot; of ring %1, &quot;Circle %2 size&quot;, or &quot;fit&quot;.</translation>
    </message>
    <message>
        <source>Раздвиньте буквы: меньший шрифт (кнопка «шрифт» кольца %1), больший «начальный, конечный угол» или «вписать».</source>
        <translation>Move the letters apart: a smaller font (the &quot;font&quot; button of ring %1), a wider &quot;start, end angle&quot;, or &quot;fit&quot;.</translation>
    </message>
    <message>
        <source>Оставьте больше белого: «растояние от края» кольца %1, «Размер %2 круга», меньший шрифт или «вписать».</source>
        <translation>Leave more white: the &quot;distance from edge&quot; of ring %1, &quot;Circle %2 size&quot;, a smaller font, or &quot;fit&quot;.</translation>
    </message>
    <message>
        <source>Оставьте больше белого между буквами: больший «начальный, конечный угол» кольца %1, меньший шрифт или «вписать».</source>
        <translation>Leave more white between the letters: a wider &quot;start, end angle&quot; of ring %1, a smaller font, or &quot;fit&quot;.</translation>
    </message>
    <message>
        <source>Диаметр готовой печати: по нему проверка меряет линии и буквы</source>
        <translation>The diameter of the finished seal: the check measures lines and letters at it</translation>
    </message>
    <message>
        <source>Исправить всё</source>
        <translation>Fix all</translation>
    </message>
    <message>
        <source>Диаметр печати, мм:</source>
        <translation>Seal diameter, mm:</translation>
    </message>
    <message>
        <source>Увеличьте шрифт или выберите шрифт с линиями толще, например полужирный.</source>
        <translation>Make the font larger or choose one with thicker strokes, a bold one for instance.</translation>
    </message>
    <message>
        <source>Штрих букв, ошибка ниже:</source>
        <translation>Letter stroke, error below:</translation>
    </message>
    <message>
        <source>Штрих букв, предупреждение ниже:</source>
        <translation>Letter stroke, warning below:</translation>
    </message>
    <message>
        <source>Разложите кольцо %1 заново из его текста: «вписать» или «Исправить»; правки букв вручную будут сброшены.</source>
        <translation>Lay ring %1 out anew from its text: &quot;fit&quot; or &quot;Fix&quot;; letters corrected by hand are reset.</translation>
    </message>
    <message>
        <source>Выберите полужирное начертание или шрифт крупнее: кнопка «шрифт» кольца %1.</source>
        <translation>Choose a bold face or a larger font: the &quot;font&quot; button of ring %1.</translation>
    </message>
    <message>
        <source>Пределы изготовителя по материалу, или свои; «сохранить как…» добавляет набор</source>
        <translation>The stamp maker&apos;s limits by material, or your own; “save as…” adds a set</translation>
    </message>
    <message>
        <source>сохранить как…</source>
        <translation>save as…</translation>
    </message>
    <message>
        <source>Набор:</source>
        <translation>Set:</translation>
    </message>
    <message>
        <source>свои</source>
        <translation>own</translation>
    </message>
    <message>
        <source>Набор пределов</source>
        <translation>Set of limits</translation>
    </message>
    <message>
        <source>Сделайте линии герба толще в его файле и загрузите его снова: «загрузить герб».</source>
        <translation>Make the emblem&apos;s lines thicker in its file and load it again: &quot;load emblem&quot;.</translation>
    </message>
    <message>
        <source>Отодвиньте герб: «Расположение х у» герба или «по центру».</source>
        <translation>Move the emblem away: the emblem&apos;s &quot;Position x y&quot; or &quot;centre&quot;.</translation>
    </message>
    <message>
        <source>Сделайте просветы герба шире в его файле и загрузите его снова: «загрузить герб».</source>
        <translation>Make the white in the emblem wider in its file and load it again: &quot;load emblem&quot;.</translation>
    </message>
    <message>
        <source>Сдвиньте герб с надписей и линий: «Расположение х у» герба.</source>
        <translation>Move the emblem off the lettering and the lines: the emblem&apos;s &quot;Position x y&quot;.</translation>
    </message>
    <message>
        <source>Загрузите герб с большим числом точек, уменьшите «ширина, мм» или нажмите «Векторизовать».</source>
        <translation>Load an emblem with more pixels, lower “width, mm” or tick “Trace”.</translation>
    </message>
    <message>
        <source>Уберите из файла герба фильтры, маски и обрезку (или замените их простыми фигурами) и загрузите его снова: «загрузить герб».</source>
        <translation>Remove the filters, masks and clipping from the emblem&apos;s file (or draw them as plain shapes) and load it again: “load emblem”.</translation>
    </message>
    <message>
        <source>Размер %1 мм: замечаний нет.</source>
        <translation>Size %1 mm: nothing to report.</translation>
    </message>
    <message>
        <source>Размер %1 мм: ошибок %2, предупреждений %3. Выберите строку, чтобы увидеть место.</source>
        <translation>Size %1 mm: %2 errors, %3 warnings. Choose a line to see the place.</translation>
    </message>
    <message>
        <source>Увеличьте «толщину» овала, рамки или линии.</source>
        <translation>Raise the “width” of the oval, the frame or the line.</translation>
    </message>
    <message>
        <source>Увеличьте «высоту букв» или нажмите «Подогнать всё».</source>
        <translation>Raise the “capital height” or press “Fit all”.</translation>
    </message>
    <message>
        <source>Сдвиньте надпись внутрь или сделайте её меньше: «отступ от края», «поля» или «высота букв».</source>
        <translation>Move the text inwards or make it smaller: “inset from the edge”, “margin” or “capital height”.</translation>
    </message>
    <message>
        <source>Отодвиньте буквы от линии: «отступ от края», «поля», меньшая «высота букв» или «Подогнать всё».</source>
        <translation>Move the letters off the line: “inset from the edge”, “margin”, a lower “capital height” or “Fit all”.</translation>
    </message>
    <message>
        <source>Оставьте больше белого: «между буквами» или «разрядка», меньшая «высота букв» или «Подогнать всё».</source>
        <translation>Leave more white: “between letters” or “letter spacing”, a lower “capital height” or “Fit all”.</translation>
    </message>
    <message>
        <source>Отметьте «полужирный» или увеличьте «высоту букв».</source>
        <translation>Tick “bold” or raise the “capital height”.</translation>
    </message>
    <message>
        <source>Сдвиньте герб с надписей и линий или сделайте его уже.</source>
        <translation>Move the emblem off the texts and lines, or make it narrower.</translation>
    </message>
    <message>
        <source>Отодвиньте герб от надписей и линий или сделайте его уже.</source>
        <translation>Move the emblem away from the texts and lines, or make it narrower.</translation>
    </message>
</context>
<context>
    <name>ProductionExport</name>
    <message>
        <source>The diameter must be a number of millimetres above 0.</source>
        <translation>The diameter must be a number of millimetres above 0.</translation>
    </message>
    <message>
        <source>The resolution must be a whole number of dpi above 0.</source>
        <translation>The resolution must be a whole number of dpi above 0.</translation>
    </message>
    <message>
        <source>A %1 file cannot hold a 1-bit image: choose PNG, TIFF or BMP.</source>
        <translation>A %1 file cannot hold a 1-bit image: choose PNG, TIFF or BMP.</translation>
    </message>
    <message>
        <source>There is no seal image to save yet: press &quot;создать печать&quot; first.</source>
        <translation>There is no seal image to save yet: press &quot;create seal&quot; first.</translation>
    </message>
    <message>
        <source>At %1 mm across the seal, the design area would measure %2 mm; a vector file can be %3 to %4 mm a side.</source>
        <translation>At %1 mm across the seal, the design area would measure %2 mm; a vector file can be %3 to %4 mm a side.</translation>
    </message>
    <message>
        <source>At %1 dpi the design area of %2 mm would be %3 pixels a side; an image can have 1 to %4.</source>
        <translation>At %1 dpi the design area of %2 mm would be %3 pixels a side; an image can have 1 to %4.</translation>
    </message>
    <message>
        <source>There is not enough memory for an image of %1 x %2 pixels.</source>
        <translation>There is not enough memory for an image of %1 x %2 pixels.</translation>
    </message>
    <message>
        <source>The seal view&apos;s image is a raster: a %1 file is made at true size.</source>
        <translation>The seal view&apos;s image is a raster: a %1 file is made at true size.</translation>
    </message>
</context>
<context>
    <name>ProductionExportDialog</name>
    <message>
        <source> мм</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Экспорт для производства</source>
        <translation>Export for production</translation>
    </message>
    <message>
        <source> (вектор)</source>
        <translation> (vector)</translation>
    </message>
    <message>
        <source>чёрная</source>
        <translation>black</translation>
    </message>
    <message>
        <source>цвет печати</source>
        <translation>seal colour</translation>
    </message>
    <message>
        <source>негатив (краска и бумага меняются местами)</source>
        <translation>negative (ink and paper swap places)</translation>
    </message>
    <message>
        <source>1 бит (только краска и бумага)</source>
        <translation>1 bit (ink and paper only)</translation>
    </message>
    <message>
        <source>Формат:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Диаметр печати:</source>
        <translation>Seal diameter:</translation>
    </message>
    <message>
        <source>Разрешение:</source>
        <translation>Resolution:</translation>
    </message>
    <message>
        <source>Краска:</source>
        <translation>Ink:</translation>
    </message>
    <message>
        <source>Что получится</source>
        <translation>What you will get</translation>
    </message>
    <message>
        <source>Размытие и рамка разметки в файл не попадают: на форме они испортили бы оттиск.</source>
        <translation>The blur and the layout frame are left out of the file: on the stamp they would spoil the impression.</translation>
    </message>
    <message>
        <source>Сохранить…</source>
        <translation>Save…</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Размер: %1 × %2</source>
        <translation>Size: %1 × %2</translation>
    </message>
    <message>
        <source>, %1 × %2 пикселей</source>
        <translation>, %1 × %2 pixels</translation>
    </message>
    <message>
        <source>Самая тонкая линия: %1%2</source>
        <translation>Finest line: %1%2</translation>
    </message>
    <message>
        <source>Линий нет</source>
        <translation>No lines</translation>
    </message>
    <message>
        <source>Самые мелкие прописные буквы: %1%2</source>
        <translation>Smallest capitals: %1%2</translation>
    </message>
    <message>
        <source>Надписей нет</source>
        <translation>No lettering</translation>
    </message>
    <message>
        <source>Проверка</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Проверка нашла ошибок: %1. Изготовитель может вернуть такой макет. Всё равно сохранить?</source>
        <translation>The check found %1 error(s). The stamp maker may send such artwork back. Save anyway?</translation>
    </message>
    <message>
        <source>— меньше %1, предела ошибки проверки</source>
        <translation>— below %1, the check’s error limit</translation>
    </message>
    <message>
        <source>— меньше %1, предела предупреждения проверки</source>
        <translation>— below %1, the check’s warning limit</translation>
    </message>
    <message>
        <source>печать</source>
        <translation>seal</translation>
    </message>
    <message>
        <source>%1. Герб-картинка будет грубой на клише: загрузите его с большим числом точек, уменьшите «ширина, мм» или нажмите «Векторизовать».</source>
        <translation>%1. A picture emblem will be coarse on the plate: load it with more pixels, lower “width, mm” or tick “Trace”.</translation>
    </message>
</context>
<context>
    <name>SealDocument</name>
    <message>
        <source>Scan line index out of range</source>
        <translation>Scan line index out of range</translation>
    </message>
    <message>
        <source>There is no seal image to save yet: press &quot;создать печать&quot; first.</source>
        <translation>There is no seal image to save yet: press &quot;create seal&quot; first.</translation>
    </message>
    <message>
        <source>цвет</source>
        <translation>colour</translation>
    </message>
    <message>
        <source>цвет печати</source>
        <translation>seal colour</translation>
    </message>
    <message>
        <source>параметры производства</source>
        <translation>production settings</translation>
    </message>
    <message>
        <source>шрифт колец</source>
        <translation>ring font</translation>
    </message>
    <message>
        <source>выбор буквы</source>
        <translation>letter choice</translation>
    </message>
    <message>
        <source>очистить</source>
        <translation>clear</translation>
    </message>
    <message>
        <source>создать печать</source>
        <translation>create seal</translation>
    </message>
    <message>
        <source>применить</source>
        <translation>apply</translation>
    </message>
    <message>
        <source>загрузить герб</source>
        <translation>load emblem</translation>
    </message>
    <message>
        <source>размыть</source>
        <translation>blur</translation>
    </message>
    <message>
        <source>загрузить шаблон</source>
        <translation>load template</translation>
    </message>
    <message>
        <source>шрифт</source>
        <translation>font</translation>
    </message>
    <message>
        <source>перемещение буквы кольца %1</source>
        <translation>move of a ring %1 letter</translation>
    </message>
    <message>
        <source>поворот буквы кольца %1</source>
        <translation>turn of a ring %1 letter</translation>
    </message>
    <message>
        <source>исправить</source>
        <translation>fix</translation>
    </message>
    <message>
        <source>шрифт кольца %1</source>
        <translation>font of ring %1</translation>
    </message>
    <message>
        <source>подогнать всё</source>
        <translation>fit all</translation>
    </message>
    <message>
        <source>вписать</source>
        <translation>fit</translation>
    </message>
    <message>
        <source>линия круга</source>
        <translation>circle line</translation>
    </message>
    <message>
        <source>новая печать</source>
        <translation>new seal</translation>
    </message>
    <message>
        <source>порог герба</source>
        <translation>emblem threshold</translation>
    </message>
    <message>
        <source>вписать герб</source>
        <translation>fit the emblem</translation>
    </message>
    <message>
        <source>размер герба</source>
        <translation>emblem size</translation>
    </message>
</context>
<context>
    <name>SealPrinting</name>
    <message>
        <source>The seal does not fit on the page.</source>
        <translation>The seal does not fit on the page.</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>The printer could not be started.</translation>
    </message>
</context>
<context>
    <name>SetAssignment</name>
    <message>
        <source>&apos;%1&apos; is not NAME=VALUE.</source>
        <translation>&apos;%1&apos; is not NAME=VALUE.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a name that can be set.</source>
        <translation>&apos;%1&apos; is not a name that can be set.</translation>
    </message>
    <message>
        <source> Did you mean %1?</source>
        <translation> Did you mean %1?</translation>
    </message>
    <message>
        <source>Cannot set %1: %2.</source>
        <translation>Cannot set %1: %2.</translation>
    </message>
    <message>
        <source>a one-line text cannot hold a line break</source>
        <translation>a one-line text cannot hold a line break</translation>
    </message>
    <message>
        <source>a font name cannot be empty</source>
        <translation>a font name cannot be empty</translation>
    </message>
    <message>
        <source>a font name cannot hold a line break</source>
        <translation>a font name cannot hold a line break</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a colour written #RRGGBB</source>
        <translation>&apos;%1&apos; is not a colour written #RRGGBB</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not %2</source>
        <translation>&apos;%1&apos; is not %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a name that can be set. After &quot;%2&quot; come: %3 (N and M are numbers from 1).</source>
        <translation>&apos;%1&apos; is not a name that can be set. After &quot;%2&quot; come: %3 (N and M are numbers from 1).</translation>
    </message>
    <message>
        <source>Cannot set %1 to &quot;%2&quot;: %3.</source>
        <translation>Cannot set %1 to &quot;%2&quot;: %3.</translation>
    </message>
    <message>
        <source>it takes %1 from %2 to %3, such as 1.5</source>
        <translation>it takes %1 from %2 to %3, such as 1.5</translation>
    </message>
    <message>
        <source>it takes %1 above %2 and at most %3, such as 1.5</source>
        <translation>it takes %1 above %2 and at most %3, such as 1.5</translation>
    </message>
    <message>
        <source>a weight is a whole number from 100 to 900 (400 normal, 700 bold)</source>
        <translation>a weight is a whole number from 100 to 900 (400 normal, 700 bold)</translation>
    </message>
    <message>
        <source>it takes 1 or 0, on or off</source>
        <translation>it takes 1 or 0, on or off</translation>
    </message>
    <message>
        <source>a colour is written #RRGGBB</source>
        <translation>a colour is written #RRGGBB</translation>
    </message>
    <message>
        <source>it takes left, centre, right or justified</source>
        <translation>it takes left, centre, right or justified</translation>
    </message>
    <message>
        <source>it takes none, single or double</source>
        <translation>it takes none, single or double</translation>
    </message>
    <message>
        <source>a text holds at most 4096 characters</source>
        <translation>a text holds at most 4096 characters</translation>
    </message>
</context>
<context>
    <name>SetNames</name>
    <message>
        <source>ring text</source>
        <translation>ring text</translation>
    </message>
    <message>
        <source>ring drawn</source>
        <translation>ring drawn</translation>
    </message>
    <message>
        <source>distance from the edge</source>
        <translation>distance from the edge</translation>
    </message>
    <message>
        <source>start angle</source>
        <translation>start angle</translation>
    </message>
    <message>
        <source>end angle</source>
        <translation>end angle</translation>
    </message>
    <message>
        <source>letters along the circle</source>
        <translation>letters along the circle</translation>
    </message>
    <message>
        <source>x of a letter to apply</source>
        <translation>x of a letter to apply</translation>
    </message>
    <message>
        <source>y of a letter to apply</source>
        <translation>y of a letter to apply</translation>
    </message>
    <message>
        <source>turn of a letter to apply</source>
        <translation>turn of a letter to apply</translation>
    </message>
    <message>
        <source>font</source>
        <translation>font</translation>
    </message>
    <message>
        <source>font size</source>
        <translation>font size</translation>
    </message>
    <message>
        <source>font weight</source>
        <translation>font weight</translation>
    </message>
    <message>
        <source>font colour</source>
        <translation>font colour</translation>
    </message>
    <message>
        <source>drawn in the font colour</source>
        <translation>drawn in the font colour</translation>
    </message>
    <message>
        <source>own font</source>
        <translation>own font</translation>
    </message>
    <message>
        <source>own font size</source>
        <translation>own font size</translation>
    </message>
    <message>
        <source>own font weight</source>
        <translation>own font weight</translation>
    </message>
    <message>
        <source>font of rings 2 to 4</source>
        <translation>font of rings 2 to 4</translation>
    </message>
    <message>
        <source>font size of rings 2 to 4</source>
        <translation>font size of rings 2 to 4</translation>
    </message>
    <message>
        <source>size of the circle</source>
        <translation>size of the circle</translation>
    </message>
    <message>
        <source>line width</source>
        <translation>line width</translation>
    </message>
    <message>
        <source>circle drawn</source>
        <translation>circle drawn</translation>
    </message>
    <message>
        <source>text in the centre</source>
        <translation>text in the centre</translation>
    </message>
    <message>
        <source>text drawn</source>
        <translation>text drawn</translation>
    </message>
    <message>
        <source>left edge</source>
        <translation>left edge</translation>
    </message>
    <message>
        <source>top edge</source>
        <translation>top edge</translation>
    </message>
    <message>
        <source>left edge of the emblem</source>
        <translation>left edge of the emblem</translation>
    </message>
    <message>
        <source>top edge of the emblem</source>
        <translation>top edge of the emblem</translation>
    </message>
    <message>
        <source>mirrored left to right</source>
        <translation>mirrored left to right</translation>
    </message>
    <message>
        <source>mirrored top to bottom</source>
        <translation>mirrored top to bottom</translation>
    </message>
    <message>
        <source>blur strength</source>
        <translation>blur strength</translation>
    </message>
    <message>
        <source>seal colour</source>
        <translation>seal colour</translation>
    </message>
    <message>
        <source>outer diameter, true size</source>
        <translation>outer diameter, true size</translation>
    </message>
    <message>
        <source>production file format</source>
        <translation>production file format</translation>
    </message>
    <message>
        <source>raster resolution</source>
        <translation>raster resolution</translation>
    </message>
    <message>
        <source>pure black ink</source>
        <translation>pure black ink</translation>
    </message>
    <message>
        <source>paper and ink swapped</source>
        <translation>paper and ink swapped</translation>
    </message>
    <message>
        <source>1-bit image</source>
        <translation>1-bit image</translation>
    </message>
    <message>
        <source>text</source>
        <translation>text</translation>
    </message>
    <message>
        <source>lines</source>
        <translation>lines</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>degrees</translation>
    </message>
    <message>
        <source>pt</source>
        <translation>pt</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>format</source>
        <translation>format</translation>
    </message>
    <message>
        <source>number</source>
        <translation>number</translation>
    </message>
    <message>
        <source>
Names for --set: the readable name in any letter case, or the control&apos;s own
name as written. px are pixels of the 500-pixel design, pt are points. A
switch whose control is a CheckBox also takes -1 and true or false, as a
template line does; in a memo, \n is a line break.
</source>
        <translation>
Names for --set: the readable name in any letter case, or the control&apos;s own
name as written. px are pixels of the 500-pixel design, pt are points. A
switch whose control is a CheckBox also takes -1 and true or false, as a
template line does; in a memo, \n is a line break.
</translation>
    </message>
    <message>
        <source>emblem pixels darker than this are ink</source>
        <translation>emblem pixels darker than this are ink</translation>
    </message>
    <message>
        <source>emblem specks and holes smaller than this go</source>
        <translation>emblem specks and holes smaller than this go</translation>
    </message>
    <message>
        <source>threshold a BMP emblem too</source>
        <translation>threshold a BMP emblem too</translation>
    </message>
    <message>
        <source>mm²</source>
        <translation>mm²</translation>
    </message>
    <message>
        <source>width of the emblem at the production diameter</source>
        <translation>width of the emblem at the production diameter</translation>
    </message>
    <message>
        <source>trace a picture emblem into outlines</source>
        <translation>trace a picture emblem into outlines</translation>
    </message>
    <message>
        <source>how much traced corners are rounded</source>
        <translation>how much traced corners are rounded</translation>
    </message>
    <message>
        <source>outer width of the oval</source>
        <translation>outer width of the oval</translation>
    </message>
    <message>
        <source>outer height of the oval</source>
        <translation>outer height of the oval</translation>
    </message>
    <message>
        <source>oval N (1 to 3) drawn</source>
        <translation>oval N (1 to 3) drawn</translation>
    </message>
    <message>
        <source>oval N&apos;s line in from the outer edge</source>
        <translation>oval N&apos;s line in from the outer edge</translation>
    </message>
    <message>
        <source>oval N&apos;s line width</source>
        <translation>oval N&apos;s line width</translation>
    </message>
    <message>
        <source>text along ring N (1 or 2)</source>
        <translation>text along ring N (1 or 2)</translation>
    </message>
    <message>
        <source>ring N&apos;s font</source>
        <translation>ring N&apos;s font</translation>
    </message>
    <message>
        <source>ring N&apos;s capital height</source>
        <translation>ring N&apos;s capital height</translation>
    </message>
    <message>
        <source>ring N&apos;s font weight</source>
        <translation>ring N&apos;s font weight</translation>
    </message>
    <message>
        <source>ring N&apos;s start angle, 0 at nine o&apos;clock, clockwise</source>
        <translation>ring N&apos;s start angle, 0 at nine o&apos;clock, clockwise</translation>
    </message>
    <message>
        <source>ring N&apos;s end angle</source>
        <translation>ring N&apos;s end angle</translation>
    </message>
    <message>
        <source>ring N&apos;s letter centres in from the outer edge</source>
        <translation>ring N&apos;s letter centres in from the outer edge</translation>
    </message>
    <message>
        <source>ring N spread from its start to its end angle</source>
        <translation>ring N spread from its start to its end angle</translation>
    </message>
    <message>
        <source>ring N&apos;s gap between letters along the oval; turns its spreading off</source>
        <translation>ring N&apos;s gap between letters along the oval; turns its spreading off</translation>
    </message>
    <message>
        <source>centre line N (1 to 3) drawn</source>
        <translation>centre line N (1 to 3) drawn</translation>
    </message>
    <message>
        <source>text of centre line N</source>
        <translation>text of centre line N</translation>
    </message>
    <message>
        <source>centre line N&apos;s font</source>
        <translation>centre line N&apos;s font</translation>
    </message>
    <message>
        <source>centre line N&apos;s capital height</source>
        <translation>centre line N&apos;s capital height</translation>
    </message>
    <message>
        <source>centre line N&apos;s font weight</source>
        <translation>centre line N&apos;s font weight</translation>
    </message>
    <message>
        <source>centre line N&apos;s capitals&apos; middle below the centre (above when negative)</source>
        <translation>centre line N&apos;s capitals&apos; middle below the centre (above when negative)</translation>
    </message>
    <message>
        <source>width of the emblem of -e</source>
        <translation>width of the emblem of -e</translation>
    </message>
    <message>
        <source>emblem&apos;s centre right of the seal&apos;s centre</source>
        <translation>emblem&apos;s centre right of the seal&apos;s centre</translation>
    </message>
    <message>
        <source>emblem&apos;s centre below the seal&apos;s centre</source>
        <translation>emblem&apos;s centre below the seal&apos;s centre</translation>
    </message>
    <message>
        <source>width of the stamp</source>
        <translation>width of the stamp</translation>
    </message>
    <message>
        <source>height of the stamp</source>
        <translation>height of the stamp</translation>
    </message>
    <message>
        <source>stamp colour</source>
        <translation>stamp colour</translation>
    </message>
    <message>
        <source>frame</source>
        <translation>frame</translation>
    </message>
    <message>
        <source>frame&apos;s (outer) line width</source>
        <translation>frame&apos;s (outer) line width</translation>
    </message>
    <message>
        <source>double frame&apos;s inner line width</source>
        <translation>double frame&apos;s inner line width</translation>
    </message>
    <message>
        <source>white between a double frame&apos;s lines</source>
        <translation>white between a double frame&apos;s lines</translation>
    </message>
    <message>
        <source>frame&apos;s corner radius</source>
        <translation>frame&apos;s corner radius</translation>
    </message>
    <message>
        <source>white inside the frame around the rows</source>
        <translation>white inside the frame around the rows</translation>
    </message>
    <message>
        <source>text of row N (from 1); runs of _ are lines to write on</source>
        <translation>text of row N (from 1); runs of _ are lines to write on</translation>
    </message>
    <message>
        <source>row N&apos;s font</source>
        <translation>row N&apos;s font</translation>
    </message>
    <message>
        <source>row N&apos;s capital height</source>
        <translation>row N&apos;s capital height</translation>
    </message>
    <message>
        <source>row N&apos;s font weight</source>
        <translation>row N&apos;s font weight</translation>
    </message>
    <message>
        <source>row N&apos;s alignment</source>
        <translation>row N&apos;s alignment</translation>
    </message>
    <message>
        <source>white added after each letter of row N</source>
        <translation>white added after each letter of row N</translation>
    </message>
    <message>
        <source>rule below row N</source>
        <translation>rule below row N</translation>
    </message>
    <message>
        <source>width of row N&apos;s rules and lines to write on</source>
        <translation>width of row N&apos;s rules and lines to write on</translation>
    </message>
    <message>
        <source>text of cell M (from 1) of row N, drawn instead of the row&apos;s text</source>
        <translation>text of cell M (from 1) of row N, drawn instead of the row&apos;s text</translation>
    </message>
    <message>
        <source>cell M&apos;s width; 0 shares what the others leave</source>
        <translation>cell M&apos;s width; 0 shares what the others leave</translation>
    </message>
    <message>
        <source>cell M&apos;s alignment</source>
        <translation>cell M&apos;s alignment</translation>
    </message>
    <message>
        <source>%1 counts from 1 to %2</source>
        <translation>%1 counts from 1 to %2</translation>
    </message>
    <message>
        <source>
Names for --set of an oval seal (--shape oval) and a stamp (--shape stamp,
--preset): N and M are numbers of parts from 1; a stamp&apos;s row or cell past
its last adds rows or cells up to it. Lengths are millimetres with a
decimal point.
</source>
        <translation>
Names for --set of an oval seal (--shape oval) and a stamp (--shape stamp,
--preset): N and M are numbers of parts from 1; a stamp&apos;s row or cell past
its last adds rows or cells up to it. Lengths are millimetres with a
decimal point.
</translation>
    </message>
</context>
<context>
    <name>ShapeDocument</name>
    <message>
        <source>Подогнать всё</source>
        <translation>Fit all</translation>
    </message>
    <message>
        <source>an oval seal</source>
        <translation>an oval seal</translation>
    </message>
    <message>
        <source>a rectangular stamp</source>
        <translation>a rectangular stamp</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds %2, not %3.</source>
        <translation>&quot;%1&quot; holds %2, not %3.</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>A rectangular stamp has no emblem.</source>
        <translation>A rectangular stamp has no emblem.</translation>
    </message>
    <message>
        <source>Эмблема</source>
        <translation>Emblem</translation>
    </message>
    <message>
        <source>Новая</source>
        <translation>New design</translation>
    </message>
    <message>
        <source>Текст по овалу %1 не умещается на своей дуге: сократите его или раздвиньте начальный и конечный угол.</source>
        <translation>Text along oval %1 does not fit its arc: shorten it or move its start and end angles apart.</translation>
    </message>
    <message>
        <source>There is no emblem to fit.</source>
        <translation>There is no emblem to fit.</translation>
    </message>
    <message>
        <source>The middle of the seal has no room for the emblem: the inner oval or the centre lines take it all.</source>
        <translation>The middle of the seal has no room for the emblem: the inner oval or the centre lines take it all.</translation>
    </message>
    <message>
        <source>Вписать герб</source>
        <translation>Fit the emblem</translation>
    </message>
    <message>
        <source>The file holds no picture.</source>
        <translation>The file holds no picture.</translation>
    </message>
</context>
<context>
    <name>ShapeTab</name>
    <message>
        <source> мм</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Проверка</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Экспорт для производства…</source>
        <translation>Production export…</translation>
    </message>
    <message>
        <source>Печать…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Открыть…</source>
        <translation>Open…</translation>
    </message>
    <message>
        <source>Цвет</source>
        <translation>Colour</translation>
    </message>
</context>
<context>
    <name>ShellWords</name>
    <message>
        <source>a backslash at the end of the line escapes nothing</source>
        <translation>a backslash at the end of the line escapes nothing</translation>
    </message>
    <message>
        <source>unterminated single quote (opened at column %1)</source>
        <translation>unterminated single quote (opened at column %1)</translation>
    </message>
    <message>
        <source>unterminated double quote (opened at column %1)</source>
        <translation>unterminated double quote (opened at column %1)</translation>
    </message>
</context>
<context>
    <name>StampComposition</name>
    <message>
        <source>строка %1 уменьшена до %2 мм, чтобы уместиться</source>
        <translation>row %1 reduced to %2 mm to fit</translation>
    </message>
    <message>
        <source>строка %1 уменьшена до %2 мм и всё равно не умещается</source>
        <translation>row %1 reduced to %2 mm and still does not fit</translation>
    </message>
    <message>
        <source>строка %1 не умещается по ширине</source>
        <translation>row %1 is too wide to fit</translation>
    </message>
    <message>
        <source>строка %1 не умещается по высоте</source>
        <translation>row %1 does not fit in the height</translation>
    </message>
    <message>
        <source>строки %1–%2 не умещаются по высоте</source>
        <translation>rows %1–%2 do not fit in the height</translation>
    </message>
</context>
<context>
    <name>StampPresets</name>
    <message>
        <source>Угловой штамп организации</source>
        <translation>Company corner stamp</translation>
    </message>
    <message>
        <source>Входящая корреспонденция</source>
        <translation>Incoming mail</translation>
    </message>
    <message>
        <source>«КОПИЯ ВЕРНА»</source>
        <translation>“TRUE COPY”</translation>
    </message>
    <message>
        <source>«ОПЛАЧЕНО»</source>
        <translation>“PAID”</translation>
    </message>
</context>
<context>
    <name>SvgEmblem</name>
    <message>
        <source>The SVG picture is damaged: %1</source>
        <translation>The SVG picture is damaged: %1</translation>
    </message>
    <message>
        <source>a &lt;use&gt; element draws itself.</source>
        <translation>a &lt;use&gt; element draws itself.</translation>
    </message>
    <message>
        <source>The SVG picture has no size: its %1 is &quot;%2&quot;.</source>
        <translation>The SVG picture has no size: its %1 is &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The SVG picture&apos;s viewBox &quot;%1&quot; is not four numbers.</source>
        <translation>The SVG picture&apos;s viewBox &quot;%1&quot; is not four numbers.</translation>
    </message>
    <message>
        <source>The SVG property %1 is not applied: what uses it is drawn without it.</source>
        <translation>The SVG property %1 is not applied: what uses it is drawn without it.</translation>
    </message>
    <message>
        <source>The SVG picture nests its elements more than %1 deep.</source>
        <translation>The SVG picture nests its elements more than %1 deep.</translation>
    </message>
    <message>
        <source>The SVG picture has more than %1 elements, too many for an emblem.</source>
        <translation>The SVG picture has more than %1 elements, too many for an emblem.</translation>
    </message>
    <message>
        <source>The file is not an SVG picture: its outermost element is &lt;%1&gt;.</source>
        <translation>The file is not an SVG picture: its outermost element is &lt;%1&gt;.</translation>
    </message>
    <message>
        <source>The SVG element &lt;%1&gt; is not drawn: only shapes, text and images are.</source>
        <translation>The SVG element &lt;%1&gt; is not drawn: only shapes, text and images are.</translation>
    </message>
    <message>
        <source>The SVG element &lt;%1&gt; is not drawn: it lies outside SVG Tiny 1.2.</source>
        <translation>The SVG element &lt;%1&gt; is not drawn: it lies outside SVG Tiny 1.2.</translation>
    </message>
    <message>
        <source>An image the SVG picture links to is not drawn: only images held inside it are.</source>
        <translation>An image the SVG picture links to is not drawn: only images held inside it are.</translation>
    </message>
    <message>
        <source>%1 (line %2, column %3).</source>
        <translation>%1 (line %2, column %3).</translation>
    </message>
    <message>
        <source>it holds no &lt;svg&gt; element.</source>
        <translation>it holds no &lt;svg&gt; element.</translation>
    </message>
    <message>
        <source>The SVG picture has more than %1 shapes, too many for an emblem.</source>
        <translation>The SVG picture has more than %1 shapes, too many for an emblem.</translation>
    </message>
    <message>
        <source>The SVG picture&apos;s %1 lies outside %2 to %3 units a side.</source>
        <translation>The SVG picture&apos;s %1 lies outside %2 to %3 units a side.</translation>
    </message>
    <message>
        <source>The SVG picture has no size: its viewBox, width and height give none.</source>
        <translation>The SVG picture has no size: its viewBox, width and height give none.</translation>
    </message>
    <message>
        <source>The SVG picture is too complex to turn into ink.</source>
        <translation>The SVG picture is too complex to turn into ink.</translation>
    </message>
    <message>
        <source>The SVG picture leaves no ink: nothing in it is dark enough to print.</source>
        <translation>The SVG picture leaves no ink: nothing in it is dark enough to print.</translation>
    </message>
    <message>
        <source>The SVG picture is compressed (SVGZ): save it as a plain SVG file.</source>
        <translation>The SVG picture is compressed (SVGZ): save it as a plain SVG file.</translation>
    </message>
    <message>
        <source>The SVG picture cannot be read: Qt&apos;s SVG renderer does not accept it.</source>
        <translation>The SVG picture cannot be read: Qt&apos;s SVG renderer does not accept it.</translation>
    </message>
    <message>
        <source>The SVG picture cannot be drawn.</source>
        <translation>The SVG picture cannot be drawn.</translation>
    </message>
    <message>
        <source>The SVG picture holds an image too detailed to turn into ink.</source>
        <translation>The SVG picture holds an image too detailed to turn into ink.</translation>
    </message>
    <message>
        <source>Some shapes of the SVG picture are placed by values that are not numbers: they are not drawn.</source>
        <translation>Some shapes of the SVG picture are placed by values that are not numbers: they are not drawn.</translation>
    </message>
    <message>
        <source>Some shapes of the SVG picture reach too far beyond it to be cut to it: they are not drawn.</source>
        <translation>Some shapes of the SVG picture reach too far beyond it to be cut to it: they are not drawn.</translation>
    </message>
    <message>
        <source>Parts of the SVG picture&apos;s ink may not match its drawing: its shapes could not be combined exactly.</source>
        <translation>Parts of the SVG picture&apos;s ink may not match its drawing: its shapes could not be combined exactly.</translation>
    </message>
    <message>
        <source>A dashed line of the SVG picture has too many dashes to draw: it is drawn solid.</source>
        <translation>A dashed line of the SVG picture has too many dashes to draw: it is drawn solid.</translation>
    </message>
</context>
<context>
    <name>TemplateFile</name>
    <message>
        <source>the ring 1 text (Edit1)</source>
        <translation>the ring 1 text (Edit1)</translation>
    </message>
    <message>
        <source>the ring 2 text (Edit2)</source>
        <translation>the ring 2 text (Edit2)</translation>
    </message>
    <message>
        <source>the ring 3 text (Edit3)</source>
        <translation>the ring 3 text (Edit3)</translation>
    </message>
    <message>
        <source>the ring 4 text (Edit4)</source>
        <translation>the ring 4 text (Edit4)</translation>
    </message>
    <message>
        <source>centre text 1 (Memo1)</source>
        <translation>centre text 1 (Memo1)</translation>
    </message>
    <message>
        <source>centre text 2 (Memo2)</source>
        <translation>centre text 2 (Memo2)</translation>
    </message>
    <message>
        <source>The template cannot be saved: %1 holds the character %2, which Windows-1251 cannot hold. Nothing was written.</source>
        <translation>The template cannot be saved: %1 holds the character %2, which Windows-1251 cannot hold. Nothing was written.</translation>
    </message>
    <message>
        <source>The template cannot be saved: %1 holds a line break, which a template line cannot hold. Nothing was written.</source>
        <translation>The template cannot be saved: %1 holds a line break, which a template line cannot hold. Nothing was written.</translation>
    </message>
    <message>
        <source>The template cannot be saved: %1 holds &quot;%2&quot;, which marks a section of the file and would change the design when it is read back. Nothing was written.</source>
        <translation>The template cannot be saved: %1 holds &quot;%2&quot;, which marks a section of the file and would change the design when it is read back. Nothing was written.</translation>
    </message>
    <message>
        <source>The template cannot be saved: %1. Nothing was written.</source>
        <translation>The template cannot be saved: %1. Nothing was written.</translation>
    </message>
    <message>
        <source>the first-ring font name</source>
        <translation>the first-ring font name</translation>
    </message>
    <message>
        <source>the emblem could not be stored as a PNG image</source>
        <translation>the emblem could not be stored as a PNG image</translation>
    </message>
    <message>
        <source>Line %1 of the template gives %2 the value &apos;%3&apos;, which is not %4.</source>
        <translation>Line %1 of the template gives %2 the value &apos;%3&apos;, which is not %4.</translation>
    </message>
    <message>
        <source>0 or 1</source>
        <translation>0 or 1</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>a whole number</translation>
    </message>
    <message>
        <source>a colour written #RRGGBB</source>
        <translation>a colour written #RRGGBB</translation>
    </message>
    <message>
        <source>a PNG image in base64</source>
        <translation>a PNG image in base64</translation>
    </message>
    <message>
        <source>Line %1 of the template holds &apos;%2&apos; where a key=value line of the %3 section is expected.</source>
        <translation>Line %1 of the template holds &apos;%2&apos; where a key=value line of the %3 section is expected.</translation>
    </message>
    <message>
        <source>The %1 section that begins on line %2 of the template has no end line %3: the file is cut short.</source>
        <translation>The %1 section that begins on line %2 of the template has no end line %3: the file is cut short.</translation>
    </message>
    <message>
        <source>the ring font name</source>
        <translation>the ring font name</translation>
    </message>
    <message>
        <source>row %1 of the ring %2 letter table (ListBox%2)</source>
        <translation>row %1 of the ring %2 letter table (ListBox%2)</translation>
    </message>
    <message>
        <source>The file is too large to be a template.</source>
        <translation>The file is too large to be a template.</translation>
    </message>
    <message>
        <source>U+%1 (half of a surrogate pair)</source>
        <translation>U+%1 (half of a surrogate pair)</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; is not %3</source>
        <translation>%1 &apos;%2&apos; is not %3</translation>
    </message>
    <message>
        <source>Line %1 of the template gives %2 a value that holds &quot;%3&quot;, which marks a section of the file.</source>
        <translation>Line %1 of the template gives %2 a value that holds &quot;%3&quot;, which marks a section of the file.</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>a whole number from %1 to %2</translation>
    </message>
    <message>
        <source>a number of millimetres above %1 and at most %2, such as 40 or 41.5</source>
        <translation>a number of millimetres above %1 and at most %2, such as 40 or 41.5</translation>
    </message>
    <message>
        <source>a font name on one line</source>
        <translation>a font name on one line</translation>
    </message>
    <message>
        <source>one of %1</source>
        <translation>one of %1</translation>
    </message>
    <message>
        <source>Line %1 of the template holds an emblem of %2 x %3 pixels, too large to load: an image may take at most %4 MB.</source>
        <translation>Line %1 of the template holds an emblem of %2 x %3 pixels, too large to load: an image may take at most %4 MB.</translation>
    </message>
    <message>
        <source>a number of square millimetres from %1 to %2, such as 0.1</source>
        <translation>a number of square millimetres from %1 to %2, such as 0.1</translation>
    </message>
    <message>
        <source>it is not a %1 picture</source>
        <translation>it is not a %1 picture</translation>
    </message>
    <message>
        <source>Line %1 of the template holds an emblem&apos;s original that cannot be read: %2</source>
        <translation>Line %1 of the template holds an emblem&apos;s original that cannot be read: %2</translation>
    </message>
    <message>
        <source>bmp:, png:, jpeg: or svg: and the picture&apos;s bytes in base64</source>
        <translation>bmp:, png:, jpeg: or svg: and the picture&apos;s bytes in base64</translation>
    </message>
    <message>
        <source>a box&apos;s width and height, a fill rule and outlines of M, L, C and Z</source>
        <translation>a box&apos;s width and height, a fill rule and outlines of M, L, C and Z</translation>
    </message>
</context>
<context>
    <name>VectorWriting</name>
    <message>
        <source>The SVG file could not be made.</source>
        <translation>The SVG file could not be made.</translation>
    </message>
    <message>
        <source>The PDF page would be smaller than a point.</source>
        <translation>The PDF page would be smaller than a point.</translation>
    </message>
    <message>
        <source>The PDF file could not be made.</source>
        <translation>The PDF file could not be made.</translation>
    </message>
    <message>
        <source>The PDF page could not be given its size.</source>
        <translation>The PDF page could not be given its size.</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>velmora: the window cannot open: %1. &quot;velmora render&quot; composes a seal without it (see velmora render --help).</source>
        <translation>velmora: the window cannot open: %1. &quot;velmora render&quot; composes a seal without it (see velmora render --help).</translation>
    </message>
    <message>
        <source>its module was found neither at %1 nor at %2</source>
        <translation>its module was found neither at %1 nor at %2</translation>
    </message>
    <message>
        <source>its module %1 cannot be loaded (%2)</source>
        <translation>its module %1 cannot be loaded (%2)</translation>
    </message>
    <message>
        <source>%1 is not the window&apos;s module</source>
        <translation>%1 is not the window&apos;s module</translation>
    </message>
    <message>
        <source>its module %1 belongs to version %2, not %3</source>
        <translation>its module %1 belongs to version %2, not %3</translation>
    </message>
</context>
<context>
    <name>WindowPanels</name>
    <message>
        <source>Размер %1 круга</source>
        <translation>Circle %1 size</translation>
    </message>
    <message>
        <source>толщина</source>
        <translation>width</translation>
    </message>
    <message>
        <source>Круглая печать</source>
        <translation>Round seal</translation>
    </message>
    <message>
        <source>шрифт, цвет</source>
        <translation>font, colour</translation>
    </message>
    <message>
        <source>шрифт</source>
        <translation>font</translation>
    </message>
    <message>
        <source>Цвет</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>создать печать</source>
        <translation>create seal</translation>
    </message>
    <message>
        <source>зеркалить по горизонтали</source>
        <translation>mirror horizontally</translation>
    </message>
    <message>
        <source>зеркалить по вертикали</source>
        <translation>mirror vertically</translation>
    </message>
    <message>
        <source>Размыть</source>
        <translation>Blur</translation>
    </message>
    <message>
        <source>Работа с гербом</source>
        <translation>Emblem</translation>
    </message>
    <message>
        <source>загрузить герб</source>
        <translation>load emblem</translation>
    </message>
    <message>
        <source>Расположение х у</source>
        <translation>Position x y</translation>
    </message>
    <message>
        <source>Сохранить печать в BMP</source>
        <translation>Save seal as BMP</translation>
    </message>
    <message>
        <source>Сохранить шаблон</source>
        <translation>Save template</translation>
    </message>
    <message>
        <source>Загрузить шаблон</source>
        <translation>Load template</translation>
    </message>
    <message>
        <source>текст центре печати</source>
        <translation>text in the centre</translation>
    </message>
    <message>
        <source>расположение Х У</source>
        <translation>position X Y</translation>
    </message>
    <message>
        <source>размер шрифта</source>
        <translation>font size</translation>
    </message>
    <message>
        <source>Текст в первом кругу</source>
        <translation>Text in the first ring</translation>
    </message>
    <message>
        <source>Текст во втором кругу</source>
        <translation>Text in the second ring</translation>
    </message>
    <message>
        <source>Текст в третьем кругу</source>
        <translation>Text in the third ring</translation>
    </message>
    <message>
        <source>Текст в четвертом кругу</source>
        <translation>Text in the fourth ring</translation>
    </message>
    <message>
        <source>очистить</source>
        <translation>clear</translation>
    </message>
    <message>
        <source>растояние от края</source>
        <translation>distance from edge</translation>
    </message>
    <message>
        <source>начальный, конечный угол</source>
        <translation>start, end angle</translation>
    </message>
    <message>
        <source>текст на поле</source>
        <translation>text on the field</translation>
    </message>
    <message>
        <source>применить</source>
        <translation>apply</translation>
    </message>
    <message>
        <source>Экспорт для производства…</source>
        <translation>Export for production…</translation>
    </message>
    <message>
        <source>Печать…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>сразу</source>
        <translation>at once</translation>
    </message>
    <message>
        <source>Создавать печать заново при каждом изменении</source>
        <translation>Create the seal again at every change</translation>
    </message>
    <message>
        <source>по центру</source>
        <translation>centre</translation>
    </message>
    <message>
        <source>по кругу</source>
        <translation>along the circle</translation>
    </message>
    <message>
        <source>Буквы по окружности, каждая повёрнута вдоль неё</source>
        <translation>Letters along the circle, each turned to follow it</translation>
    </message>
    <message>
        <source>Проверка</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Найти то, что изготовитель печати вернёт: тонкие линии, мелкие буквы, буквы на линиях кругов, краску за краем</source>
        <translation>Find what a stamp maker would send back: thin lines, small letters, letters on circle lines, ink past the edge</translation>
    </message>
    <message>
        <source>Подогнать всё</source>
        <translation>Fit all</translation>
    </message>
    <message>
        <source>Линии кругов, буквы колец и тексты в центре по размерам, которые проходят проверку на диаметре печати</source>
        <translation>Circle lines, ring letters and centre texts sized to pass the check at the seal&apos;s diameter</translation>
    </message>
    <message>
        <source>вписать</source>
        <translation>fit</translation>
    </message>
    <message>
        <source>Самый крупный шрифт, с которым текст помещается внутри колец, по центру</source>
        <translation>The largest font at which the text fits inside the rings, centred</translation>
    </message>
    <message>
        <source>Буквы по кругу, самые крупные, что помещаются между кругами с зазором</source>
        <translation>Letters along the circle, the largest that fit between the circles with a gap</translation>
    </message>
    <message>
        <source>Буквы этого круга исправлены вручную, а расстояние, углы, шрифт или «по кругу» с тех пор изменились.
«очистить» разложит буквы заново, без исправлений.</source>
        <translation>The letters of this ring were corrected by hand, and the distance, angles, font or “along the circle” have changed since.
“clear” lays the letters out afresh, without the corrections.</translation>
    </message>
    <message>
        <source>порог, %</source>
        <translation>threshold, %</translation>
    </message>
    <message>
        <source>Точки герба темнее этой яркости становятся краской, остальные — бумагой</source>
        <translation>Emblem pixels darker than this become ink, the rest paper</translation>
    </message>
    <message>
        <source>пятна, мм²</source>
        <translation>specks, mm²</translation>
    </message>
    <message>
        <source>Пятна краски и просветы меньше этой площади в натуральную величину убираются</source>
        <translation>Specks of ink and holes smaller than this area at true size are removed</translation>
    </message>
    <message>
        <source>и BMP</source>
        <translation>BMP too</translation>
    </message>
    <message>
        <source>Порог и для герба из BMP; без него краской становится всё, что не белое</source>
        <translation>The threshold for a BMP emblem too; without it every pixel that is not white is ink</translation>
    </message>
    <message>
        <source>ширина, мм</source>
        <translation>width, mm</translation>
    </message>
    <message>
        <source>по точкам</source>
        <translation>by pixels</translation>
    </message>
    <message>
        <source>Ширина герба на печати производственного диаметра; высота — по пропорциям</source>
        <translation>The emblem&apos;s width on the seal at the production diameter; the height follows its proportions</translation>
    </message>
    <message>
        <source>Герб наибольшего размера, что помещается внутри колец, по центру</source>
        <translation>The emblem at the largest size that fits inside the rings, centred</translation>
    </message>
    <message>
        <source>Векторизовать</source>
        <translation>Trace</translation>
    </message>
    <message>
        <source>Обвести краску картинки контурами: в PDF и SVG герб станет векторным</source>
        <translation>Trace the picture&apos;s ink into outlines: the emblem becomes vectors in PDF and SVG</translation>
    </message>
    <message>
        <source>сглаживание</source>
        <translation>smoothing</translation>
    </message>
    <message>
        <source>0 — все углы контура острые, 133 — все скруглены</source>
        <translation>0: every corner of the outline sharp, 133: every one rounded</translation>
    </message>
</context>
<context>
    <name>velmora</name>
    <message>
        <source>a quote inside a field that does not begin with one</source>
        <translation>a quote inside a field that does not begin with one</translation>
    </message>
    <message>
        <source>text after a quoted field&apos;s closing quote</source>
        <translation>text after a quoted field&apos;s closing quote</translation>
    </message>
    <message>
        <source>a quoted field is not closed</source>
        <translation>a quoted field is not closed</translation>
    </message>
    <message>
        <source>the file has no header row naming the columns</source>
        <translation>the file has no header row naming the columns</translation>
    </message>
    <message>
        <source>column %1 of the header has no name</source>
        <translation>column %1 of the header has no name</translation>
    </message>
    <message>
        <source>the header names column «%1» twice</source>
        <translation>the header names column «%1» twice</translation>
    </message>
    <message>
        <source>%1 fields where the header names %2 columns</source>
        <translation>%1 fields where the header names %2 columns</translation>
    </message>
    <message>
        <source>a «}» with no «{» before it; write «}}» for a brace</source>
        <translation>a «}» with no «{» before it; write «}}» for a brace</translation>
    </message>
    <message>
        <source>a «{» with no «}» after it; write «{{» for a brace</source>
        <translation>a «{» with no «}» after it; write «{{» for a brace</translation>
    </message>
    <message>
        <source>no column is named «%1»</source>
        <translation>no column is named «%1»</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>degrees</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
</context>
<context>
    <name>velmora::FontColorDialog</name>
    <message>
        <source>Шрифт</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Цвет:</source>
        <translation>Colour:</translation>
    </message>
    <message>
        <source>Печать АБВ абв 123</source>
        <translation>Seal ABC abc 123</translation>
    </message>
    <message>
        <source>Шрифт:</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>Размер:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>обычный</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>полужирный</source>
        <translation>bold</translation>
    </message>
    <message>
        <source>Начертание:</source>
        <translation>Weight:</translation>
    </message>
    <message>
        <source>как у колец</source>
        <translation>As the rings</translation>
    </message>
    <message>
        <source>Кольцо снова рисуется шрифтом колец и следует за его изменениями</source>
        <translation>The ring is drawn in the ring font again and follows its changes</translation>
    </message>
    <message>
        <source>%1 %2, утолщённый</source>
        <translation>%1 %2, emboldened</translation>
    </message>
</context>
<context>
    <name>velmora::MainWindow</name>
    <message>
        <source>Velmora ver %1</source>
        <translation>Velmora ver %1</translation>
    </message>
    <message>
        <source>Обнаружено обновление</source>
        <translation>Update available</translation>
    </message>
    <message>
        <source>Координаты x.y</source>
        <translation>Coordinates x.y</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Загрузить шаблон…</source>
        <translation>&amp;Load template…</translation>
    </message>
    <message>
        <source>&amp;Сохранить шаблон</source>
        <translation>&amp;Save template</translation>
    </message>
    <message>
        <source>Сохранить шаблон &amp;как…</source>
        <translation>Save template &amp;as…</translation>
    </message>
    <message>
        <source>Сохранить &amp;печать в файл…</source>
        <translation>Save seal &amp;image…</translation>
    </message>
    <message>
        <source>&amp;Экспорт для производства…</source>
        <translation>&amp;Export for production…</translation>
    </message>
    <message>
        <source>П&amp;ечать…</source>
        <translation>&amp;Print…</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Правка</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Отменить</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Повторить</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;О программе</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>&amp;Отменить: %1</source>
        <translation>&amp;Undo: %1</translation>
    </message>
    <message>
        <source>&amp;Повторить: %1</source>
        <translation>&amp;Redo: %1</translation>
    </message>
    <message>
        <source>без имени</source>
        <translation>untitled</translation>
    </message>
    <message>
        <source>О программе Velmora</source>
        <translation>About Velmora</translation>
    </message>
    <message>
        <source>Velmora %1

Рисует круглые печати и штампы: круги, текст по кольцам, текст в центре, герб; сохраняет изображение и шаблон.

%2</source>
        <translation>Velmora %1

Draws round seals and stamps: circles, text along the rings, text in the centre, an emblem; saves the image and the template.

%2</translation>
    </message>
    <message>
        <source>Про&amp;верка…</source>
        <translation>&amp;Check…</translation>
    </message>
    <message>
        <source>There is no seal to check yet: press &quot;создать печать&quot; first.</source>
        <translation>There is no seal to check yet: press &quot;create seal&quot; first.</translation>
    </message>
    <message>
        <source>&amp;Диаметр печати…</source>
        <translation>Seal &amp;diameter…</translation>
    </message>
    <message>
        <source>обычный</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>полужирный</source>
        <translation>bold</translation>
    </message>
    <message>
        <source>Свой шрифт кольца: %1, %2 пт, %3</source>
        <translation>The ring&apos;s own font: %1, %2 pt, %3</translation>
    </message>
    <message>
        <source>Как у колец: %1, %2 пт, %3</source>
        <translation>As the rings: %1, %2 pt, %3</translation>
    </message>
    <message>
        <source>Подогнать &amp;всё</source>
        <translation>Fit &amp;all</translation>
    </message>
    <message>
        <source>&amp;Новая печать…</source>
        <translation>&amp;New Seal…</translation>
    </message>
    <message>
        <source>кольцо %1 разложено заново: правки вручную сброшены, Ctrl+Z вернёт</source>
        <translation>Ring %1 laid out anew: corrections by hand dropped, Ctrl+Z brings them back</translation>
    </message>
    <message>
        <source>герб: %1</source>
        <translation>emblem: %1</translation>
    </message>
    <message>
        <source>Овальная печать</source>
        <translation>Oval seal</translation>
    </message>
    <message>
        <source>Штамп</source>
        <translation>Stamp</translation>
    </message>
    <message>
        <source>&amp;Новый макет</source>
        <translation>&amp;New design</translation>
    </message>
    <message>
        <source>&amp;Открыть макет…</source>
        <translation>&amp;Open design…</translation>
    </message>
    <message>
        <source>&amp;Сохранить макет</source>
        <translation>&amp;Save design</translation>
    </message>
    <message>
        <source>Сохранить макет &amp;как…</source>
        <translation>Save design &amp;as…</translation>
    </message>
</context>
<context>
    <name>velmora::NewSealDialog</name>
    <message>
        <source>✗ неверная контрольная цифра</source>
        <translation>✗ wrong check digit</translation>
    </message>
    <message>
        <source>Новая печать</source>
        <translation>New Seal</translation>
    </message>
    <message>
        <source>ООО</source>
        <translation>LLC (ООО)</translation>
    </message>
    <message>
        <source>АО</source>
        <translation>JSC (АО)</translation>
    </message>
    <message>
        <source>ПАО</source>
        <translation>PJSC (ПАО)</translation>
    </message>
    <message>
        <source>ИП</source>
        <translation>Sole trader (ИП)</translation>
    </message>
    <message>
        <source>учреждение</source>
        <translation>institution</translation>
    </message>
    <message>
        <source>другая</source>
        <translation>other</translation>
    </message>
    <message>
        <source>форма словами</source>
        <translation>the form in words</translation>
    </message>
    <message>
        <source>Герб…</source>
        <translation>Emblem…</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>none</translation>
    </message>
    <message>
        <source> мм</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Цвет…</source>
        <translation>Colour…</translation>
    </message>
    <message>
        <source>Форма:</source>
        <translation>Form:</translation>
    </message>
    <message>
        <source>Полное название:</source>
        <translation>Full name:</translation>
    </message>
    <message>
        <source>ИНН:</source>
        <translation>ИНН (tax number):</translation>
    </message>
    <message>
        <source>Город:</source>
        <translation>City:</translation>
    </message>
    <message>
        <source>В центре, строка 1:</source>
        <translation>Centre, line 1:</translation>
    </message>
    <message>
        <source>В центре, строка 2:</source>
        <translation>Centre, line 2:</translation>
    </message>
    <message>
        <source>Герб:</source>
        <translation>Emblem:</translation>
    </message>
    <message>
        <source>Диаметр:</source>
        <translation>Diameter:</translation>
    </message>
    <message>
        <source>Вид печати</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Одно кольцо</source>
        <translation>One ring</translation>
    </message>
    <message>
        <source>Два кольца</source>
        <translation>Two rings</translation>
    </message>
    <message>
        <source>Два кольца и герб</source>
        <translation>Two rings and emblem</translation>
    </message>
    <message>
        <source>Тексты колец</source>
        <translation>Ring texts</translation>
    </message>
    <message>
        <source>Кольцо %1:</source>
        <translation>Ring %1:</translation>
    </message>
    <message>
        <source>Готово</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>velmora::OvalTab</name>
    <message>
        <source>отступ</source>
        <translation>inset</translation>
    </message>
    <message>
        <source>толщина</source>
        <translation>pen</translation>
    </message>
    <message>
        <source>Овал %1</source>
        <translation>Oval %1</translation>
    </message>
    <message>
        <source>Отступ овала %1</source>
        <translation>Inset of oval %1</translation>
    </message>
    <message>
        <source>Толщина овала %1</source>
        <translation>Pen of oval %1</translation>
    </message>
    <message>
        <source>Цвет</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Подогнать всё</source>
        <translation>Fit all</translation>
    </message>
    <message>
        <source>Буквы колец самые крупные, что помещаются между овалами и проходят проверку</source>
        <translation>Ring letters as large as fit between the ovals and pass the check</translation>
    </message>
    <message>
        <source>овальная печать</source>
        <translation>oval seal</translation>
    </message>
    <message>
        <source>Текст по овалу %1</source>
        <translation>Text along oval %1</translation>
    </message>
    <message>
        <source>высота букв</source>
        <translation>capital height</translation>
    </message>
    <message>
        <source>полужирный</source>
        <translation>bold</translation>
    </message>
    <message>
        <source>начальный угол</source>
        <translation>start angle</translation>
    </message>
    <message>
        <source>конечный угол</source>
        <translation>end angle</translation>
    </message>
    <message>
        <source>отступ от края</source>
        <translation>inset from the edge</translation>
    </message>
    <message>
        <source>по всей дуге</source>
        <translation>over the whole arc</translation>
    </message>
    <message>
        <source>Буквы от начального до конечного угла с равными промежутками</source>
        <translation>Letters from the start to the end angle at equal gaps</translation>
    </message>
    <message>
        <source>между буквами</source>
        <translation>between letters</translation>
    </message>
    <message>
        <source>Строки в центре</source>
        <translation>Centre lines</translation>
    </message>
    <message>
        <source>ниже центра</source>
        <translation>below centre</translation>
    </message>
    <message>
        <source>Строка %1</source>
        <translation>Line %1</translation>
    </message>
    <message>
        <source>ж</source>
        <translation>b</translation>
    </message>
    <message>
        <source>Середина прописных букв ниже центра печати; выше, когда меньше нуля</source>
        <translation>The middle of the capitals below the seal&apos;s centre; above it when below zero</translation>
    </message>
    <message>
        <source>Работа с гербом</source>
        <translation>Emblem</translation>
    </message>
    <message>
        <source>загрузить герб</source>
        <translation>load emblem</translation>
    </message>
    <message>
        <source>убрать</source>
        <translation>remove</translation>
    </message>
    <message>
        <source>Убрать герб</source>
        <translation>Remove the emblem</translation>
    </message>
    <message>
        <source>вписать</source>
        <translation>fit</translation>
    </message>
    <message>
        <source>Герб наибольшего размера, что помещается внутри овалов и не заходит на строки в центре</source>
        <translation>The largest emblem that fits inside the ovals, clear of the centre lines</translation>
    </message>
    <message>
        <source>ширина</source>
        <translation>width</translation>
    </message>
    <message>
        <source>вправо</source>
        <translation>right</translation>
    </message>
    <message>
        <source>вниз</source>
        <translation>down</translation>
    </message>
    <message>
        <source>Ширина герба; высота — по пропорциям</source>
        <translation>The emblem&apos;s width; its height keeps the proportions</translation>
    </message>
    <message>
        <source>Ширина герба</source>
        <translation>Emblem width</translation>
    </message>
    <message>
        <source>Середина герба правее центра печати; левее, когда меньше нуля</source>
        <translation>The emblem&apos;s middle right of the seal&apos;s centre; left of it when below zero</translation>
    </message>
    <message>
        <source>Место герба</source>
        <translation>Emblem place</translation>
    </message>
    <message>
        <source>Середина герба ниже центра печати; выше, когда меньше нуля</source>
        <translation>The emblem&apos;s middle below the seal&apos;s centre; above it when below zero</translation>
    </message>
    <message>
        <source>шрифт</source>
        <translation>face</translation>
    </message>
</context>
<context>
    <name>velmora::ShapeTab</name>
    <message>
        <source>Размер, мм</source>
        <translation>Size, mm</translation>
    </message>
    <message>
        <source>свой</source>
        <translation>custom</translation>
    </message>
    <message>
        <source>Размер</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Ширина</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Высота</source>
        <translation>Height</translation>
    </message>
</context>
<context>
    <name>velmora::StampTab</name>
    <message>
        <source>слева</source>
        <translation>left</translation>
    </message>
    <message>
        <source>по центру</source>
        <translation>centre</translation>
    </message>
    <message>
        <source>справа</source>
        <translation>right</translation>
    </message>
    <message>
        <source>по ширине</source>
        <translation>justified</translation>
    </message>
    <message>
        <source>Готовый штамп</source>
        <translation>Ready-made stamp</translation>
    </message>
    <message>
        <source>свой</source>
        <translation>custom</translation>
    </message>
    <message>
        <source>Ширина</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Высота</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>none</translation>
    </message>
    <message>
        <source>одинарная</source>
        <translation>single</translation>
    </message>
    <message>
        <source>двойная</source>
        <translation>double</translation>
    </message>
    <message>
        <source>Рамка</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>толщина</source>
        <translation>pen</translation>
    </message>
    <message>
        <source>скругление</source>
        <translation>corner radius</translation>
    </message>
    <message>
        <source>внутренняя</source>
        <translation>inner pen</translation>
    </message>
    <message>
        <source>зазор</source>
        <translation>gap</translation>
    </message>
    <message>
        <source>Поля</source>
        <translation>Margin</translation>
    </message>
    <message>
        <source>поля</source>
        <translation>margin</translation>
    </message>
    <message>
        <source>равномерно</source>
        <translation>evenly</translation>
    </message>
    <message>
        <source>с промежутком</source>
        <translation>with spacing</translation>
    </message>
    <message>
        <source>Промежуток между строками</source>
        <translation>Spacing between rows</translation>
    </message>
    <message>
        <source>строки</source>
        <translation>rows</translation>
    </message>
    <message>
        <source>промежуток</source>
        <translation>spacing</translation>
    </message>
    <message>
        <source>Цвет</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>штамп</source>
        <translation>stamp</translation>
    </message>
    <message>
        <source>Строки штампа</source>
        <translation>Rows of the stamp</translation>
    </message>
    <message>
        <source>Текст</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Выравн.</source>
        <translation>Align</translation>
    </message>
    <message>
        <source>добавить</source>
        <translation>add</translation>
    </message>
    <message>
        <source>удалить</source>
        <translation>remove</translation>
    </message>
    <message>
        <source>выше</source>
        <translation>up</translation>
    </message>
    <message>
        <source>ниже</source>
        <translation>down</translation>
    </message>
    <message>
        <source>Добавить строку</source>
        <translation>Add row</translation>
    </message>
    <message>
        <source>Удалить строку</source>
        <translation>Remove row</translation>
    </message>
    <message>
        <source>Строку выше</source>
        <translation>Row up</translation>
    </message>
    <message>
        <source>Строку ниже</source>
        <translation>Row down</translation>
    </message>
    <message>
        <source>Строка штампа</source>
        <translation>Stamp row</translation>
    </message>
    <message>
        <source>Текст строки; «|» делит её на ячейки, «_» — линии, на которых пишут</source>
        <translation>The row&apos;s text; &quot;|&quot; splits it into cells, &quot;_&quot; draws lines to write on</translation>
    </message>
    <message>
        <source>текст</source>
        <translation>text</translation>
    </message>
    <message>
        <source>высота букв</source>
        <translation>capital height</translation>
    </message>
    <message>
        <source>полужирный</source>
        <translation>bold</translation>
    </message>
    <message>
        <source>выравнивание</source>
        <translation>alignment</translation>
    </message>
    <message>
        <source>разрядка</source>
        <translation>letter spacing</translation>
    </message>
    <message>
        <source>линия под строкой</source>
        <translation>rule below the row</translation>
    </message>
    <message>
        <source>линии между ячейками</source>
        <translation>rules between cells</translation>
    </message>
    <message>
        <source>толщина линий</source>
        <translation>pen of the lines</translation>
    </message>
    <message>
        <source>шрифт</source>
        <translation>font</translation>
    </message>
    <message>
        <source>Шрифт строки</source>
        <translation>Row font</translation>
    </message>
    <message>
        <source>Ячейки строки</source>
        <translation>Cells of the row</translation>
    </message>
    <message>
        <source>Ширина «авто» делит поровну то, что оставили ячейки с заданной шириной</source>
        <translation>Cells of width “auto” share alike what the cells of a given width leave</translation>
    </message>
    <message>
        <source>Текст ячейки</source>
        <translation>Cell text</translation>
    </message>
    <message>
        <source>левее</source>
        <translation>left</translation>
    </message>
    <message>
        <source>правее</source>
        <translation>right</translation>
    </message>
    <message>
        <source>Добавить ячейку</source>
        <translation>Add cell</translation>
    </message>
    <message>
        <source>Удалить ячейку</source>
        <translation>Remove cell</translation>
    </message>
    <message>
        <source>Ячейку левее</source>
        <translation>Cell to the left</translation>
    </message>
    <message>
        <source>Ячейку правее</source>
        <translation>Cell to the right</translation>
    </message>
    <message>
        <source>авто</source>
        <translation>auto</translation>
    </message>
    <message>
        <source>Ширина ячейки</source>
        <translation>Cell width</translation>
    </message>
    <message>
        <source>Выравнивание ячейки</source>
        <translation>Cell alignment</translation>
    </message>
</context>
</TS>
