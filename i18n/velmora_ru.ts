<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>BitmapFile</name>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Изображение BMP повреждено</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Ошибка чтения потока</translation>
    </message>
    <message>
        <source>Bitmap image is too large to load: %1 x %2 pixels, more than the %3 pixels a picture may have.</source>
        <translation>Изображение BMP слишком велико для загрузки: %1 x %2 точек, больше %3 точек, допустимых для картинки.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Compose a seal without a window.</source>
        <translation>Создать печать без окна.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Показать эту справку.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Показать версию.</translation>
    </message>
    <message>
        <source>Seal colour as #RRGGBB.</source>
        <translation>Цвет печати в виде #RRGGBB.</translation>
    </message>
    <message>
        <source>Mirror left to right.</source>
        <translation>Зеркалить слева направо.</translation>
    </message>
    <message>
        <source>Mirror top to bottom.</source>
        <translation>Зеркалить сверху вниз.</translation>
    </message>
    <message>
        <source>Blur once with strength S.</source>
        <translation>Размыть один раз с силой S.</translation>
    </message>
    <message>
        <source>Unexpected arguments: %1</source>
        <translation>Лишние аргументы: %1</translation>
    </message>
    <message>
        <source>The colour must be #RRGGBB, not &quot;%1&quot;.</source>
        <translation>Цвет задаётся в виде #RRGGBB, а не «%1».</translation>
    </message>
    <message>
        <source>The blur strength must be a whole number, not &quot;%1&quot;.</source>
        <translation>Сила размытия должна быть целым числом, а не «%1».</translation>
    </message>
    <message>
        <source>The maker&apos;s site, asked for updates and opened by the link (default %1, or the environment variable %2). Empty switches the update check off.</source>
        <translation>Сайт разработчика: у него спрашивают об обновлениях, его открывает ссылка (по умолчанию %1 или переменная окружения %2). Пустое значение выключает проверку обновлений.</translation>
    </message>
    <message>
        <source>A template to load at start.</source>
        <translation>Шаблон, загружаемый при запуске.</translation>
    </message>
    <message>
        <source>Save the seal image to FILE; the extension chooses the format (.png .jpg .jpeg .tif .tiff .svg .pdf, in any case), any other name is a BMP.</source>
        <translation>Сохранить изображение печати в FILE; формат выбирает расширение (.png .jpg .jpeg .tif .tiff .svg .pdf, в любом регистре), любое другое имя — BMP.</translation>
    </message>
    <message>
        <source>True size: the seal&apos;s outer diameter in millimetres (default 40).</source>
        <translation>Натуральная величина: внешний диаметр печати в миллиметрах (по умолчанию 40).</translation>
    </message>
    <message>
        <source>Write a raster FILE at true size with N dots per inch; without it a raster FILE is the 500-pixel view image. SVG and PDF are always true size.</source>
        <translation>Записать растровый FILE в натуральную величину с N точками на дюйм; без этого растровый FILE — изображение окна в 500 пикселей. SVG и PDF всегда в натуральную величину.</translation>
    </message>
    <message>
        <source>Pure black ink instead of the seal colour.</source>
        <translation>Чисто чёрная краска вместо цвета печати.</translation>
    </message>
    <message>
        <source>Paper and ink swapped.</source>
        <translation>Бумага и краска меняются местами.</translation>
    </message>
    <message>
        <source>1-bit image: every pixel ink or paper (not with JPEG).</source>
        <translation>Однобитное изображение: каждая точка — краска или бумага (не для JPEG).</translation>
    </message>
    <message>
        <source>--bilevel cannot be used with a JPEG file: JPEG holds no 1-bit image.</source>
        <translation>--bilevel нельзя использовать с файлом JPEG: JPEG не хранит однобитных изображений.</translation>
    </message>
    <message>
        <source>Note: the blur is left out of true-size output.</source>
        <translation>Примечание: размытие не попадает в вывод в натуральную величину.</translation>
    </message>
    <message>
        <source>%1 cannot be given inside a batch line.</source>
        <translation>%1 нельзя указывать в строке пакета.</translation>
    </message>
    <message>
        <source>--help and --version cannot be given inside a batch line.</source>
        <translation>--help и --version нельзя указывать в строке пакета.</translation>
    </message>
    <message>
        <source>Set a control as typing it in would, after the template and before the colour; repeatable. The names are listed below.</source>
        <translation>Задать поле так, как если бы его ввели вручную, после шаблона и до цвета; можно повторять. Имена перечислены ниже.</translation>
    </message>
    <message>
        <source>Lay all four rings out along their circles.</source>
        <translation>Разложить все четыре кольца по их окружностям.</translation>
    </message>
    <message>
        <source>--jobs takes a whole number of threads above 0, not &quot;%1&quot;.</source>
        <translation>--jobs принимает целое число потоков больше 0, а не «%1».</translation>
    </message>
    <message>
        <source>Nothing to write: give -o FILE for the image, -s FILE for the template, or --batch FILE.</source>
        <translation>Нечего записывать: укажите -o FILE для изображения, -s FILE для шаблона или --batch FILE.</translation>
    </message>
    <message>
        <source>Check a seal for manufacture without a window.</source>
        <translation>Проверить печать на пригодность к изготовлению без окна.</translation>
    </message>
    <message>
        <source>Designs round seals and stamps.
Without a window: velmora render --help, velmora check --help</source>
        <translation>Создаёт круглые печати и штампы.
Без окна: velmora render --help, velmora check --help</translation>
    </message>
    <message>
        <source>Not --%1, whatever the template says.</source>
        <translation>Не --%1, что бы ни говорил шаблон.</translation>
    </message>
    <message>
        <source>--%1 and --no-%1 contradict each other.</source>
        <translation>--%1 и --no-%1 противоречат друг другу.</translation>
    </message>
    <message>
        <source>--%1 takes %2, not &quot;%3&quot;.</source>
        <translation>--%1 принимает %2, а не «%3».</translation>
    </message>
    <message>
        <source>A batch line cannot write to standard output (&quot;-&quot;).</source>
        <translation>Строка пакета не может писать в стандартный вывод («-»).</translation>
    </message>
    <message>
        <source>Composes a seal without a window: load a template, set controls, choose the colour, place an emblem, compose, mirror, blur, then save the image and the template.</source>
        <translation>Создаёт печать без окна: загружает шаблон, задаёт поля, выбирает цвет, ставит герб, создаёт печать, зеркалит, размывает, затем сохраняет изображение и шаблон.</translation>
    </message>
    <message>
        <source>--%1 names a file with a NUL character in it, which no file name can hold.</source>
        <translation>--%1 называет файл с символом NUL в имени, а имя файла не может его содержать.</translation>
    </message>
    <message>
        <source>check prints its findings on standard output: &quot;-&quot; is not a file for it.</source>
        <translation>check выводит свои замечания в стандартный вывод: «-» для неё не файл.</translation>
    </message>
    <message>
        <source>Only one of -o and -s can write to standard output (&quot;-&quot;).</source>
        <translation>В стандартный вывод («-») может писать только одна из опций -o и -s.</translation>
    </message>
    <message>
        <source>takes 1 or 0, not &quot;%1&quot;.</source>
        <translation>принимает 1 или 0, а не «%1».</translation>
    </message>
    <message>
        <source>the table has no column &quot;output&quot; naming each seal&apos;s file.</source>
        <translation>в таблице нет столбца «output» с файлом каждой печати.</translation>
    </message>
    <message>
        <source>no option or --set name is called so, and no value takes it as {%1}.</source>
        <translation>так не называется ни параметр, ни имя для --set, и ни одно значение не берёт его как {%1}.</translation>
    </message>
    <message>
        <source>--batch and --csv cannot be given together.</source>
        <translation>--batch и --csv нельзя задать вместе.</translation>
    </message>
    <message>
        <source>--jobs goes only with --batch or --csv.</source>
        <translation>--jobs задают только вместе с --batch или --csv.</translation>
    </message>
    <message>
        <source>Fit the design after the emblem, as &quot;Подогнать всё&quot;: circle lines, ring letters and centre texts sized to pass the check at the --diameter (or the template&apos;s) with the check&apos;s limits.</source>
        <translation>Подогнать рисунок после герба, как «Подогнать всё»: линии кругов, буквы колец и тексты в центре по размерам, которые проходят проверку на диаметре --diameter (или шаблона) с пределами проверки.</translation>
    </message>
    <message>
        <source>not written: the check found errors.</source>
        <translation>не записана: проверка нашла ошибки.</translation>
    </message>
    <message>
        <source>%1 seal(s) checked, %2 failing; %3 error(s), %4 warning(s)
</source>
        <translation>проверено печатей: %1, не прошли: %2; ошибок: %3, предупреждений: %4
</translation>
    </message>
    <message>
        <source>--strict goes with --check.</source>
        <translation>--strict указывается вместе с --check.</translation>
    </message>
    <message>
        <source>Nothing written: the check found errors.</source>
        <translation>Ничего не записано: проверка нашла ошибки.</translation>
    </message>
    <message>
        <source>limits: %1</source>
        <translation>пределы: %1</translation>
    </message>
    <message>
        <source>The check&apos;s limits (and those --fit aims at): a set by its name (&quot;по умолчанию&quot;, &quot;фотополимер&quot;, &quot;лазерная резина&quot;, a set saved in the window, or &quot;user&quot; for the window&apos;s own), else an INI file with the settings&apos; keys. Without it, the default set, whoever runs the command.</source>
        <translation>Пределы проверки (и те, под которые подгоняет --fit): набор по имени («по умолчанию», «фотополимер», «лазерная резина», набор, сохранённый в окне, или «user» — пределы окна), иначе INI-файл с ключами настроек. Без него — набор по умолчанию, кто бы ни запускал команду.</translation>
    </message>
    <message>
        <source>Set one limit after --limits, in mm with a decimal point, by its settings&apos; name: %1; repeatable.</source>
        <translation>Задать один предел после --limits, в мм с десятичной точкой, по имени в настройках: %1; можно повторять.</translation>
    </message>
    <message>
        <source>Check the seal before writing it: a seal with errors is not written (exit status 3).</source>
        <translation>Проверить печать перед записью: печать с ошибками не записывается (код выхода 3).</translation>
    </message>
    <message>
        <source>Warnings of the check count as errors.</source>
        <translation>Предупреждения проверки считаются ошибками.</translation>
    </message>
    <message>
        <source>Print the check as one JSON object: the limits used and the findings.</source>
        <translation>Вывести проверку одним объектом JSON: пределы и замечания.</translation>
    </message>
    <message>
        <source>Run one render per line of FILE, each from a fresh design; only --jobs, --check, --strict, --limits and --limit go with it, for every line.</source>
        <translation>Выполнить по одному выводу на строку FILE, каждый с новой печати; с ним указываются только --jobs, --check, --strict, --limits и --limit — для всех строк.</translation>
    </message>
    <message>
        <source>Render one seal per row of the spreadsheet FILE (CSV, its header row naming the columns), each from a fresh design; only --jobs, --check, --strict, --limits and --limit go with it, for every row.</source>
        <translation>Сделать по печати на каждую строку таблицы FILE (CSV, первая строка называет столбцы), каждую с нового макета; с ним указываются только --jobs, --check, --strict, --limits и --limit — для всех строк.</translation>
    </message>
    <message>
        <source>Check one seal per line of FILE, each made as render --batch makes it; only --jobs, --strict, --limits and --limit go with it, for every line.</source>
        <translation>Проверить по печати на строку FILE, каждую сделанную так, как делает render --batch; с ним указываются только --jobs, --strict, --limits и --limit — для всех строк.</translation>
    </message>
    <message>
        <source>Check one seal per row of the spreadsheet FILE, each made as render --csv makes it; only --jobs, --strict, --limits and --limit go with it.</source>
        <translation>Проверить по печати на строку таблицы FILE, каждую сделанную так, как делает render --csv; с ним указываются только --jobs, --strict, --limits и --limit.</translation>
    </message>
    <message>
        <source>Run a batch on N threads (default: one per core).</source>
        <translation>Выполнять пакет в N потоков (по умолчанию по одному на ядро).</translation>
    </message>
    <message>
        <source>Checks a seal for manufacture without a window: loads, sets and composes as render does, then prints the limits used, one finding a line and a count. Exit status 0: no errors; 3: errors found (with --strict, or warnings); 1: a step failed; 2: usage.</source>
        <translation>Проверяет печать для изготовления без окна: загружает, задаёт и создаёт как render, затем выводит пределы, по замечанию в строке и итог. Код выхода 0: ошибок нет; 3: найдены ошибки (с --strict — и предупреждения); 1: шаг не удался; 2: ошибка в параметрах.</translation>
    </message>
    <message>
        <source>--limits takes the name of a set or a file.</source>
        <translation>--limits принимает имя набора или файла.</translation>
    </message>
    <message>
        <source>
A print shop&apos;s check of a spreadsheet&apos;s seals against photopolymer limits, warnings failing too:
  velmora check --csv branches.csv --limits фотополимер --strict
</source>
        <translation>
Проверка печатей из таблицы в мастерской по пределам фотополимера, с предупреждениями как ошибками:
  velmora check --csv branches.csv --limits фотополимер --strict
</translation>
    </message>
    <message>
        <source>
A print shop&apos;s seals from a spreadsheet, only those that pass the check written:
  velmora render --csv branches.csv --check --limits фотополимер
</source>
        <translation>
Печати мастерской из таблицы; записываются только прошедшие проверку:
  velmora render --csv branches.csv --check --limits фотополимер
</translation>
    </message>
    <message>
        <source>%1 takes no other option but --jobs, --strict, --limits, --limit and (with render) --check: each %2 holds the options of one seal.</source>
        <translation>К %1 не добавляют других параметров, кроме --jobs, --strict, --limits, --limit и (для render) --check: каждая %2 содержит параметры одной печати.</translation>
    </message>
    <message>
        <source>row of the table</source>
        <translation>строка таблицы</translation>
    </message>
    <message>
        <source>line of the batch file</source>
        <translation>строка файла пакета</translation>
    </message>
    <message>
        <source>--json reports one seal: it does not go with %1.</source>
        <translation>--json сообщает об одной печати: с %1 он не указывается.</translation>
    </message>
    <message>
        <source>--limits: &quot;%1&quot; is neither a set of limits nor a file.</source>
        <translation>--limits: «%1» — не набор пределов и не файл.</translation>
    </message>
    <message>
        <source>The emblem&apos;s width in millimetres at the production diameter; its height follows its proportions.</source>
        <translation>Ширина герба в миллиметрах при производственном диаметре; высота — по его пропорциям.</translation>
    </message>
    <message>
        <source>Trace a picture emblem into outlines, kept as vectors in PDF and SVG.</source>
        <translation>Обвести герб-картинку контурами, векторными в PDF и SVG.</translation>
    </message>
    <message>
        <source>Place the emblem FILE (BMP, PNG, JPEG or SVG) at the emblem position.</source>
        <translation>Поместить герб из ФАЙЛА (BMP, PNG, JPEG или SVG) в позицию герба.</translation>
    </message>
    <message>
        <source>Warning: the emblem: %1</source>
        <translation>Предупреждение: герб: %1</translation>
    </message>
    <message>
        <source>Load the template FILE first, or a design file (.velmora) of an oval seal or a stamp: the content tells which.</source>
        <translation>Сначала загрузить шаблон FILE или файл макета (.velmora) овальной печати или штампа: что это, видно по содержимому.</translation>
    </message>
    <message>
        <source>Start from the default design of this shape: round (the default), oval or stamp; each is made at its own size.</source>
        <translation>Начать с макета этой формы по умолчанию: round (по умолчанию), oval или stamp; каждый делается в своём размере.</translation>
    </message>
    <message>
        <source>Start from a ready-made stamp (implies --shape stamp): %1.</source>
        <translation>Начать с готового штампа (подразумевает --shape stamp): %1.</translation>
    </message>
    <message>
        <source>Save the design as a template FILE; an oval seal or a stamp as a design file (.velmora).</source>
        <translation>Сохранить макет как шаблон FILE; овальную печать или штамп — как файл макета (.velmora).</translation>
    </message>
    <message>
        <source>--shape takes round, oval or stamp, not &quot;%1&quot;.</source>
        <translation>--shape принимает round, oval или stamp, а не «%1».</translation>
    </message>
    <message>
        <source>--preset: there is no ready-made stamp &quot;%1&quot;; there are %2.</source>
        <translation>--preset: готового штампа «%1» нет; есть %2.</translation>
    </message>
    <message>
        <source>--preset names a ready-made stamp: it goes only with --shape stamp.</source>
        <translation>--preset называет готовый штамп: он указывается только с --shape stamp.</translation>
    </message>
    <message>
        <source>--preset and -t both give the design to start from: give one of them.</source>
        <translation>--preset и -t оба задают исходный макет: укажите что-то одно.</translation>
    </message>
    <message>
        <source>an oval seal</source>
        <translation>овальная печать</translation>
    </message>
    <message>
        <source>a stamp</source>
        <translation>штамп</translation>
    </message>
    <message>
        <source>--set %1 is a name of %2, not of the round seal: give --shape %3.</source>
        <translation>--set %1 — имя для формы «%2», а не для круглой печати: укажите --shape %3.</translation>
    </message>
    <message>
        <source>--set %1 is a name of the round seal; those of %2 begin with &quot;%3.&quot; (see --help).</source>
        <translation>--set %1 — имя круглой печати; имена для формы «%2» начинаются с «%3.» (см. --help).</translation>
    </message>
    <message>
        <source>--set %1 is a name of %2, and this design is %3.</source>
        <translation>--set %1 — имя для формы «%2», а этот макет — «%3».</translation>
    </message>
    <message>
        <source>--diameter is for the round seal: %1 has a size of its own (--set %2.width, %2.height).</source>
        <translation>--diameter — для круглой печати: у формы «%1» свой размер (--set %2.width, %2.height).</translation>
    </message>
    <message>
        <source>%1 is an option of the round seal; %2 does not take it.</source>
        <translation>%1 — параметр круглой печати; форма «%2» его не принимает.</translation>
    </message>
    <message>
        <source>-t %1 is a round seal&apos;s template, and --shape asks for another shape.</source>
        <translation>-t %1 — шаблон круглой печати, а --shape просит другую форму.</translation>
    </message>
    <message>
        <source>-t %1 holds another shape than --shape asks for.</source>
        <translation>-t %1 содержит не ту форму, что просит --shape.</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Примечание: %1</translation>
    </message>
</context>
<context>
    <name>DesignFile</name>
    <message>
        <source>oval %1</source>
        <translation>овал %1</translation>
    </message>
    <message>
        <source>ring %1</source>
        <translation>кольцо %1</translation>
    </message>
    <message>
        <source>centre line %1</source>
        <translation>строка в центре %1</translation>
    </message>
    <message>
        <source>the frame</source>
        <translation>рамка</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>строка %1</translation>
    </message>
    <message>
        <source>%1, cell %2</source>
        <translation>%1, ячейка %2</translation>
    </message>
    <message>
        <source>the emblem</source>
        <translation>герб</translation>
    </message>
    <message>
        <source>%1 cannot be read as outlines.</source>
        <translation>%1: не читается как контуры.</translation>
    </message>
    <message>
        <source>%1 is not a PNG picture in base64.</source>
        <translation>%1: не картинка PNG в base64.</translation>
    </message>
    <message>
        <source>%1 is a picture of %2 x %3 pixels, more than %4 pixels a side.</source>
        <translation>%1: картинка %2 x %3 пикселей, больше %4 пикселей по стороне.</translation>
    </message>
    <message>
        <source>%1 is not an object of keys and values.</source>
        <translation>%1: не объект из ключей и значений.</translation>
    </message>
    <message>
        <source>%1 is not a list.</source>
        <translation>%1: не список.</translation>
    </message>
    <message>
        <source>%1 holds %2 entries, more than %3.</source>
        <translation>%1: элементов %2, больше %3.</translation>
    </message>
    <message>
        <source>%1 is not a number.</source>
        <translation>%1: не число.</translation>
    </message>
    <message>
        <source>%1 is %2, not a size above 0 and at most %3 mm.</source>
        <translation>%1: %2 — не размер больше 0 и не больше %3 мм.</translation>
    </message>
    <message>
        <source>%1 is %2, not an angle from %3 to %4 degrees.</source>
        <translation>%1: %2 — не угол от %3 до %4 градусов.</translation>
    </message>
    <message>
        <source>%1 is %2, not a length from %3 to %4 mm.</source>
        <translation>%1: %2 — не длина от %3 до %4 мм.</translation>
    </message>
    <message>
        <source>%1 is not a weight: a whole number from 1 to 1000.</source>
        <translation>%1: не насыщенность шрифта — целое число от 1 до 1000.</translation>
    </message>
    <message>
        <source>%1 is not true or false.</source>
        <translation>%1: не true и не false.</translation>
    </message>
    <message>
        <source>%1 is not a text.</source>
        <translation>%1: не текст.</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters.</source>
        <translation>%1: длиннее %2 знаков.</translation>
    </message>
    <message>
        <source>%1 is not a colour written #RRGGBB.</source>
        <translation>%1: не цвет в записи #RRGGBB.</translation>
    </message>
    <message>
        <source>%1 is not one of %2.</source>
        <translation>%1: ни одно из значений %2.</translation>
    </message>
    <message>
        <source>The file is too large to be a design file.</source>
        <translation>Файл слишком велик для файла макета.</translation>
    </message>
    <message>
        <source>The file is not a design file: it is not sound JSON text (the fault is at byte %1).</source>
        <translation>Файл — не файл макета: это не правильный текст JSON (ошибка в байте %1).</translation>
    </message>
    <message>
        <source>The file is not a design file: its JSON text is not an object of keys and values.</source>
        <translation>Файл — не файл макета: его текст JSON — не объект из ключей и значений.</translation>
    </message>
    <message>
        <source>The file is not a Velmora design file: it has no &quot;format&quot;: &quot;%1&quot;.</source>
        <translation>Файл — не файл макета Velmora: в нём нет &quot;format&quot;: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The design file has no &quot;version&quot;: a whole number from 1 up.</source>
        <translation>В файле макета нет &quot;version&quot; — целого числа от 1 и больше.</translation>
    </message>
    <message>
        <source>The design file is of version %1, newer than this Velmora reads (up to version %2): open it in a newer Velmora.</source>
        <translation>Файл макета версии %1 новее, чем читает эта версия Velmora (до версии %2): откройте его в более новой Velmora.</translation>
    </message>
    <message>
        <source>The design file&apos;s &quot;shape&quot; is neither &quot;%1&quot; nor &quot;%2&quot;.</source>
        <translation>В файле макета &quot;shape&quot; — не &quot;%1&quot; и не &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The design file cannot be read: %1</source>
        <translation>Файл макета не прочитать: %1</translation>
    </message>
    <message>
        <source>%1 is a picture of %2 x %3 pixels, too large to load: a picture may take at most %4 MB.</source>
        <translation>%1: картинка %2 x %3 пикселей слишком велика для загрузки: картинка может занимать не более %4 МБ.</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Шаблоны (*.txt);;Все файлы (*)</source>
        <translation>Шаблоны (*.txt);;Все файлы (*)</translation>
    </message>
    <message>
        <source>BMP (*.bmp);;PNG (*.png);;Все файлы (*)</source>
        <translation>BMP (*.bmp);;PNG (*.png);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Velmora</source>
        <translation>Velmora</translation>
    </message>
    <message>
        <source>PDF (*.pdf);;SVG (*.svg);;PNG (*.png);;TIFF (*.tif *.tiff);;BMP (*.bmp);;JPEG (*.jpg *.jpeg);;Все файлы (*)</source>
        <translation>PDF (*.pdf);;SVG (*.svg);;PNG (*.png);;TIFF (*.tif *.tiff);;BMP (*.bmp);;JPEG (*.jpg *.jpeg);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Сохранить изменения в шаблоне «%1» перед закрытием?</source>
        <translation>Сохранить изменения в шаблоне «%1» перед закрытием?</translation>
    </message>
    <message>
        <source>Если не сохранить, изменения будут потеряны.</source>
        <translation>Если не сохранить, изменения будут потеряны.</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Не сохранять</source>
        <translation>Не сохранять</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Всё равно сохранить</source>
        <translation>Всё равно сохранить</translation>
    </message>
    <message>
        <source>Файл «%1» уже существует. Заменить его?</source>
        <translation>Файл «%1» уже существует. Заменить его?</translation>
    </message>
    <message>
        <source>Заменить</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Диаметр печати</source>
        <translation>Диаметр печати</translation>
    </message>
    <message>
        <source>Диаметр готовой печати, мм:</source>
        <translation>Диаметр готовой печати, мм:</translation>
    </message>
    <message>
        <source>Шрифт кольца %1</source>
        <translation>Шрифт кольца %1</translation>
    </message>
    <message>
        <source>Набор пределов</source>
        <translation>Набор пределов</translation>
    </message>
    <message>
        <source>Сохранить пределы как набор с именем:</source>
        <translation>Сохранить пределы как набор с именем:</translation>
    </message>
    <message>
        <source>Гербы (*.bmp *.png *.jpg *.jpeg *.svg);;BMP (*.bmp);;PNG (*.png);;JPEG (*.jpg *.jpeg);;SVG (*.svg);;Все файлы (*)</source>
        <translation>Гербы (*.bmp *.png *.jpg *.jpeg *.svg);;BMP (*.bmp);;PNG (*.png);;JPEG (*.jpg *.jpeg);;SVG (*.svg);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Макеты Velmora (*.velmora);;Все файлы (*)</source>
        <translation>Макеты Velmora (*.velmora);;Все файлы (*)</translation>
    </message>
</context>
<context>
    <name>Effects</name>
    <message>
        <source>Scan line index out of range</source>
        <translation>Номер строки изображения вне допустимого диапазона</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Недопустимая операция с плавающей точкой</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Деление на ноль с плавающей точкой</translation>
    </message>
</context>
<context>
    <name>EmblemFile</name>
    <message>
        <source>%1 image is too large to load: %2 x %3 pixels, more than the %4 pixels a picture may have.</source>
        <translation>Изображение %1 слишком велико для загрузки: %2 x %3 точек, больше %4 точек, допустимых для картинки.</translation>
    </message>
    <message>
        <source>%1 image is damaged: %2</source>
        <translation>Изображение %1 повреждено: %2</translation>
    </message>
    <message>
        <source>The emblem of %1 x %2 pixels cannot be kept in a template, which holds at most %3 pixels on a side.</source>
        <translation>Герб %1 x %2 точек нельзя сохранить в шаблоне: в нём помещается не больше %3 точек по стороне.</translation>
    </message>
    <message>
        <source>SVG image is damaged: Qt cannot read it.</source>
        <translation>Изображение SVG повреждено: Qt не может его прочесть.</translation>
    </message>
    <message>
        <source>SVG image is damaged: the picture has no size.</source>
        <translation>Изображение SVG повреждено: у рисунка нет размера.</translation>
    </message>
</context>
<context>
    <name>EmblemTrace</name>
    <message>
        <source>There is not enough memory to trace the emblem of %1 x %2 pixels.</source>
        <translation>Не хватает памяти, чтобы перевести в контуры герб %1 x %2 точек.</translation>
    </message>
    <message>
        <source>The emblem of %1 x %2 pixels is too large to trace: at most %3 x %3 pixels are traced.</source>
        <translation>Герб %1 x %2 точек слишком велик, чтобы перевести его в контуры: переводятся гербы не больше %3 x %3 точек.</translation>
    </message>
</context>
<context>
    <name>Fields</name>
    <message>
        <source>размер круга %1</source>
        <translation>размер круга %1</translation>
    </message>
    <message>
        <source>толщина круга %1</source>
        <translation>толщина круга %1</translation>
    </message>
    <message>
        <source>расстояние кольца %1 от края</source>
        <translation>расстояние кольца %1 от края</translation>
    </message>
    <message>
        <source>начальный угол кольца %1</source>
        <translation>начальный угол кольца %1</translation>
    </message>
    <message>
        <source>конечный угол кольца %1</source>
        <translation>конечный угол кольца %1</translation>
    </message>
    <message>
        <source>X буквы кольца %1</source>
        <translation>X буквы кольца %1</translation>
    </message>
    <message>
        <source>Y буквы кольца %1</source>
        <translation>Y буквы кольца %1</translation>
    </message>
    <message>
        <source>угол буквы кольца %1</source>
        <translation>угол буквы кольца %1</translation>
    </message>
    <message>
        <source>X текста в центре %1</source>
        <translation>X текста в центре %1</translation>
    </message>
    <message>
        <source>Y текста в центре %1</source>
        <translation>Y текста в центре %1</translation>
    </message>
    <message>
        <source>размер шрифта текста в центре %1</source>
        <translation>размер шрифта текста в центре %1</translation>
    </message>
    <message>
        <source>X герба</source>
        <translation>X герба</translation>
    </message>
    <message>
        <source>Y герба</source>
        <translation>Y герба</translation>
    </message>
    <message>
        <source>сила размытия</source>
        <translation>сила размытия</translation>
    </message>
    <message>
        <source>показ круга %1</source>
        <translation>показ круга %1</translation>
    </message>
    <message>
        <source>показ текста кольца %1</source>
        <translation>показ текста кольца %1</translation>
    </message>
    <message>
        <source>«по кругу» кольца %1</source>
        <translation>«по кругу» кольца %1</translation>
    </message>
    <message>
        <source>показ текста в центре %1</source>
        <translation>показ текста в центре %1</translation>
    </message>
    <message>
        <source>зеркало по горизонтали</source>
        <translation>зеркало по горизонтали</translation>
    </message>
    <message>
        <source>зеркало по вертикали</source>
        <translation>зеркало по вертикали</translation>
    </message>
    <message>
        <source>текст на поле</source>
        <translation>текст на поле</translation>
    </message>
    <message>
        <source>текст кольца %1</source>
        <translation>текст кольца %1</translation>
    </message>
    <message>
        <source>текст в центре %1</source>
        <translation>текст в центре %1</translation>
    </message>
</context>
<context>
    <name>FileWriting</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Не удаётся создать файл «%1». %2</translation>
    </message>
    <message>
        <source>The file could not be written in full.</source>
        <translation>Файл не удалось записать полностью.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Не удаётся открыть файл «%1». %2</translation>
    </message>
    <message>
        <source>A file name cannot hold a NUL character.</source>
        <translation>Имя файла не может содержать символ NUL.</translation>
    </message>
</context>
<context>
    <name>Fitting</name>
    <message>
        <source>Подогнать можно только концентрический рисунок: %1</source>
        <translation>Подогнать можно только концентрический рисунок: %1</translation>
    </message>
    <message>
        <source>размер круга 1 должен быть %1, а он %2.</source>
        <translation>размер круга 1 должен быть %1, а он %2.</translation>
    </message>
    <message>
        <source>расстояние d кольца %1 должно быть не больше 0, а оно %2.</source>
        <translation>расстояние d кольца %1 должно быть не больше 0, а оно %2.</translation>
    </message>
</context>
<context>
    <name>ImageExport</name>
    <message>
        <source>The image could not be encoded as %1</source>
        <translation>Изображение не удалось записать в формате %1</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>--lang needs a language: ru, en or source.</source>
        <translation>После --lang нужен язык: ru, en или source.</translation>
    </message>
    <message>
        <source>Unknown language &quot;%1&quot; in %2: give ru, en or source.</source>
        <translation>Неизвестный язык «%1» в %2: укажите ru, en или source.</translation>
    </message>
    <message>
        <source>The language of the texts: ru, en or source (as written, no translation). Without it the window follows the system and the command line shows the source texts; the environment variable %1 chooses too.</source>
        <translation>Язык текстов: ru, en или source (как написаны в программе, без перевода). Без него окно следует языку системы, а командная строка выводит исходные тексты; язык выбирает и переменная окружения %1.</translation>
    </message>
</context>
<context>
    <name>Limits</name>
    <message>
        <source>Дайте набору пределов имя.</source>
        <translation>Дайте набору пределов имя.</translation>
    </message>
    <message>
        <source>«%1» — имя набора программы: выберите другое.</source>
        <translation>«%1» — имя набора программы: выберите другое.</translation>
    </message>
    <message>
        <source>В имени набора не может быть «/» и «\»: «%1».</source>
        <translation>В имени набора не может быть «/» и «\»: «%1».</translation>
    </message>
    <message>
        <source>--limit takes KEY=MM, not &quot;%1&quot;.</source>
        <translation>--limit принимает KEY=MM, а не «%1».</translation>
    </message>
    <message>
        <source>--limit: no limit is called &quot;%1&quot;; the limits are %2.</source>
        <translation>--limit: предела «%1» нет; пределы: %2.</translation>
    </message>
    <message>
        <source>--limit %1 takes millimetres above 0 and below %2 with a decimal point, not &quot;%3&quot;.</source>
        <translation>--limit %1 принимает миллиметры больше 0 и меньше %2 с десятичной точкой, а не «%3».</translation>
    </message>
    <message>
        <source>%1: a group&apos;s name is not closed with &quot;]&quot;.</source>
        <translation>%1: имя группы не закрыто «]».</translation>
    </message>
    <message>
        <source>%1: a line of limits reads KEY=MM.</source>
        <translation>%1: строка пределов записывается как KEY=MM.</translation>
    </message>
    <message>
        <source>%1: no limit is called &quot;%2&quot;.</source>
        <translation>%1: предела «%2» нет.</translation>
    </message>
    <message>
        <source>%1: %2 takes millimetres above 0 and below %3 with a decimal point, not &quot;%4&quot;.</source>
        <translation>%1: %2 принимает миллиметры больше 0 и меньше %3 с десятичной точкой, а не «%4».</translation>
    </message>
</context>
<context>
    <name>MillimetreTips</name>
    <message>
        <source>Линия круга %1: %2 мм при диаметре печати %3 мм</source>
        <translation>Линия круга %1: %2 мм при диаметре печати %3 мм</translation>
    </message>
    <message>
        <source>Высота прописных кольца %1: %2 мм при диаметре печати %3 мм</source>
        <translation>Высота прописных кольца %1: %2 мм при диаметре печати %3 мм</translation>
    </message>
    <message>
        <source>Высота прописных центрального текста %1: %2 мм при диаметре печати %3 мм</source>
        <translation>Высота прописных центрального текста %1: %2 мм при диаметре печати %3 мм</translation>
    </message>
    <message>
        <source>круг %1 — %2 мм</source>
        <translation>круг %1 — %2 мм</translation>
    </message>
    <message>
        <source>кольцо %1 — %2 мм</source>
        <translation>кольцо %1 — %2 мм</translation>
    </message>
    <message>
        <source>центральный текст %1 — %2 мм</source>
        <translation>центральный текст %1 — %2 мм</translation>
    </message>
    <message>
        <source>Линии: %1.</source>
        <translation>Линии: %1.</translation>
    </message>
    <message>
        <source>Высота прописных: %1.</source>
        <translation>Высота прописных: %1.</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» не является допустимым целым числом</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid boolean value</source>
        <translation>«%1» не является допустимым логическим значением</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Индекс списка вне границ (%1)</translation>
    </message>
    <message>
        <source>ru_RU</source>
        <comment>the locale of the numbers in the texts</comment>
        <translation>ru_RU</translation>
    </message>
    <message>
        <source>«%1» — не диаметр печати: введите число миллиметров от %2 до %3, например 40 или 40,5.</source>
        <translation>«%1» — не диаметр печати: введите число миллиметров от %2 до %3, например 40 или 40,5.</translation>
    </message>
</context>
<context>
    <name>Preflight</name>
    <message numerus="yes">
        <source>%n букв(а)</source>
        <translation>
            <numerusform>%n буква</numerusform>
            <numerusform>%n буквы</numerusform>
            <numerusform>%n букв</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n пар(а) букв</source>
        <translation>
            <numerusform>%n пара букв</numerusform>
            <numerusform>%n пары букв</numerusform>
            <numerusform>%n пар букв</numerusform>
        </translation>
    </message>
    <message>
        <source>буква %1 «%2»</source>
        <translation>буква %1 «%2»</translation>
    </message>
    <message>
        <source>кольцо %1, %2</source>
        <translation>кольцо %1, %2</translation>
    </message>
    <message>
        <source>центральный текст %1</source>
        <translation>центральный текст %1</translation>
    </message>
    <message>
        <source>текст «%1»</source>
        <translation>текст «%1»</translation>
    </message>
    <message>
        <source>кольцо %1: </source>
        <translation>кольцо %1: </translation>
    </message>
    <message>
        <source>%1 ниже %2 мм</source>
        <translation>%1 ниже %2 мм</translation>
    </message>
    <message>
        <source>%1 за краем</source>
        <translation>%1 за краем</translation>
    </message>
    <message>
        <source>%1 на линии круга %2</source>
        <translation>%1 на линии круга %2</translation>
    </message>
    <message>
        <source>%1 касаются друг друга</source>
        <translation>%1 касаются друг друга</translation>
    </message>
    <message>
        <source>%1 ближе %2 мм к кругу %3</source>
        <translation>%1 ближе %2 мм к кругу %3</translation>
    </message>
    <message>
        <source>%1 ближе %2 мм друг к другу</source>
        <translation>%1 ближе %2 мм друг к другу</translation>
    </message>
    <message>
        <source>герб: за краем</source>
        <translation>герб: за краем</translation>
    </message>
    <message>
        <source>круг %1: линия %2 мм, меньше %3 мм</source>
        <translation>круг %1: линия %2 мм, меньше %3 мм</translation>
    </message>
    <message>
        <source>круг %1: за краем</source>
        <translation>круг %1: за краем</translation>
    </message>
    <message>
        <source>%1: высота прописных %2 мм, меньше %3 мм</source>
        <translation>%1: высота прописных %2 мм, меньше %3 мм</translation>
    </message>
    <message>
        <source>%1: за краем</source>
        <translation>%1: за краем</translation>
    </message>
    <message>
        <source>%1: на линии круга %2</source>
        <translation>%1: на линии круга %2</translation>
    </message>
    <message>
        <source>%1: до круга %2 %3 мм, меньше %4 мм</source>
        <translation>%1: до круга %2 %3 мм, меньше %4 мм</translation>
    </message>
    <message>
        <source>%1 и %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>: касаются</source>
        <translation>: касаются</translation>
    </message>
    <message>
        <source>: зазор %1 мм, меньше %2 мм</source>
        <translation>: зазор %1 мм, меньше %2 мм</translation>
    </message>
    <message>
        <source>error: </source>
        <translation>ошибка: </translation>
    </message>
    <message>
        <source>warning: </source>
        <translation>предупреждение: </translation>
    </message>
    <message>
        <source>%1 error(s), %2 warning(s)
</source>
        <translation>ошибок: %1, предупреждений: %2
</translation>
    </message>
    <message>
        <source>%1 со штрихом тоньше %2 мм, самый тонкий %3 мм</source>
        <translation>%1 со штрихом тоньше %2 мм, самый тонкий %3 мм</translation>
    </message>
    <message>
        <source>%1: штрих %2 мм, тоньше %3 мм</source>
        <translation>%1: штрих %2 мм, тоньше %3 мм</translation>
    </message>
    <message>
        <source>кольцо %1: буквы «%2» не совпадают с текстом «%3»</source>
        <translation>кольцо %1: буквы «%2» не совпадают с текстом «%3»</translation>
    </message>
    <message>
        <source>герб и кольцо %1: %2, краска сливается</source>
        <translation>герб и кольцо %1: %2, краска сливается</translation>
    </message>
    <message>
        <source>герб и кольцо %1: %2 ближе %3 мм</source>
        <translation>герб и кольцо %1: %2 ближе %3 мм</translation>
    </message>
    <message>
        <source>герб</source>
        <translation>герб</translation>
    </message>
    <message>
        <source>%1: белый зазор %2 мм, меньше %3 мм</source>
        <translation>%1: белый зазор %2 мм, меньше %3 мм</translation>
    </message>
    <message>
        <source>%1 и %2: краска сливается</source>
        <translation>%1 и %2: краска сливается</translation>
    </message>
    <message>
        <source>%1 и %2: зазор %3 мм, меньше %4 мм</source>
        <translation>%1 и %2: зазор %3 мм, меньше %4 мм</translation>
    </message>
    <message>
        <source>круг %1</source>
        <translation>круг %1</translation>
    </message>
    <message>
        <source>%1: %2 точек на дюйм при печати, нужно %3</source>
        <translation>%1: %2 точек на дюйм при печати, нужно %3</translation>
    </message>
    <message>
        <source>герб: %1</source>
        <translation>герб: %1</translation>
    </message>
    <message>
        <source>строка %1</source>
        <translation>строка %1</translation>
    </message>
    <message>
        <source>овал %1</source>
        <translation>овал %1</translation>
    </message>
    <message>
        <source>центральная строка %1</source>
        <translation>центральная строка %1</translation>
    </message>
    <message>
        <source>внутренняя рамка</source>
        <translation>внутренняя рамка</translation>
    </message>
    <message>
        <source>рамка</source>
        <translation>рамка</translation>
    </message>
    <message>
        <source>%1, линия для записи</source>
        <translation>%1, линия для записи</translation>
    </message>
    <message>
        <source>%1, ячейка %2</source>
        <translation>%1, ячейка %2</translation>
    </message>
    <message>
        <source>%1, линия между ячейками %2 и %3</source>
        <translation>%1, линия между ячейками %2 и %3</translation>
    </message>
    <message>
        <source>линия под строкой %1</source>
        <translation>линия под строкой %1</translation>
    </message>
    <message>
        <source>эллипс</source>
        <translation>эллипс</translation>
    </message>
    <message>
        <source>прямоугольник</source>
        <translation>прямоугольник</translation>
    </message>
    <message>
        <source>линия</source>
        <translation>линия</translation>
    </message>
    <message>
        <source>%1 и кольцо %2: %3, краска сливается</source>
        <translation>%1 и кольцо %2: %3, краска сливается</translation>
    </message>
    <message>
        <source>%1 и кольцо %2: %3 ближе %4 мм</source>
        <translation>%1 и кольцо %2: %3 ближе %4 мм</translation>
    </message>
    <message>
        <source>%1: линия %2 мм, меньше %3 мм</source>
        <translation>%1: линия %2 мм, меньше %3 мм</translation>
    </message>
</context>
<context>
    <name>PreflightDialog</name>
    <message>
        <source>Линия круга, ошибка ниже:</source>
        <translation>Линия круга, ошибка ниже:</translation>
    </message>
    <message>
        <source>Линия круга, предупреждение ниже:</source>
        <translation>Линия круга, предупреждение ниже:</translation>
    </message>
    <message>
        <source>Высота прописных, ошибка ниже:</source>
        <translation>Высота прописных, ошибка ниже:</translation>
    </message>
    <message>
        <source>Высота прописных, предупреждение ниже:</source>
        <translation>Высота прописных, предупреждение ниже:</translation>
    </message>
    <message>
        <source>Зазор, предупреждение ниже:</source>
        <translation>Зазор, предупреждение ниже:</translation>
    </message>
    <message>
        <source>Ошибка: так печать не изготовить</source>
        <translation>Ошибка: так печать не изготовить</translation>
    </message>
    <message>
        <source>Предупреждение: изготовитель может вернуть макет</source>
        <translation>Предупреждение: изготовитель может вернуть макет</translation>
    </message>
    <message>
        <source>Печать диаметром %1 мм: замечаний нет.</source>
        <translation>Печать диаметром %1 мм: замечаний нет.</translation>
    </message>
    <message>
        <source>Печать диаметром %1 мм: ошибок %2, предупреждений %3. Выберите строку, чтобы увидеть место на печати.</source>
        <translation>Печать диаметром %1 мм: ошибок %2, предупреждений %3. Выберите строку, чтобы увидеть место на печати.</translation>
    </message>
    <message>
        <source>Проверка</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>Пределы изготовителя, мм</source>
        <translation>Пределы изготовителя, мм</translation>
    </message>
    <message>
        <source> мм</source>
        <translation> мм</translation>
    </message>
    <message>
        <source>По умолчанию</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Увеличьте шрифт: кнопка «шрифт» для колец, «размер шрифта» для текста в центре.</source>
        <translation>Увеличьте шрифт: кнопка «шрифт» для колец, «размер шрифта» для текста в центре.</translation>
    </message>
    <message>
        <source>Исправить</source>
        <translation>Исправить</translation>
    </message>
    <message>
        <source>Подогнать то, к чему относится строка</source>
        <translation>Подогнать то, к чему относится строка</translation>
    </message>
    <message>
        <source>Увеличьте «толщину» круга %1.</source>
        <translation>Увеличьте «толщину» круга %1.</translation>
    </message>
    <message>
        <source>Увеличьте шрифт: кнопка «шрифт» кольца %1 или «вписать».</source>
        <translation>Увеличьте шрифт: кнопка «шрифт» кольца %1 или «вписать».</translation>
    </message>
    <message>
        <source>Увеличьте «размер шрифта» центрального текста %1 или нажмите «вписать».</source>
        <translation>Увеличьте «размер шрифта» центрального текста %1 или нажмите «вписать».</translation>
    </message>
    <message>
        <source>Сдвиньте буквы внутрь: «растояние от края» кольца %1 или «вписать».</source>
        <translation>Сдвиньте буквы внутрь: «расстояние от края» кольца %1 или «вписать».</translation>
    </message>
    <message>
        <source>Сдвиньте текст внутрь: «расположение Х У» центрального текста %1 или «вписать».</source>
        <translation>Сдвиньте текст внутрь: «расположение Х У» центрального текста %1 или «вписать».</translation>
    </message>
    <message>
        <source>Уменьшите «Размер %1 круга».</source>
        <translation>Уменьшите «Размер %1 круга».</translation>
    </message>
    <message>
        <source>Сдвиньте герб внутрь: «Расположение х у» герба.</source>
        <translation>Сдвиньте герб внутрь: «Расположение х у» герба.</translation>
    </message>
    <message>
        <source>Поставьте буквы между линиями: «растояние от края» кольца %1, «Размер %2 круга» или «вписать».</source>
        <translation>Поставьте буквы между линиями: «расстояние от края» кольца %1, «Размер %2 круга» или «вписать».</translation>
    </message>
    <message>
        <source>Раздвиньте буквы: меньший шрифт (кнопка «шрифт» кольца %1), больший «начальный, конечный угол» или «вписать».</source>
        <translation>Раздвиньте буквы: меньший шрифт (кнопка «шрифт» кольца %1), больший «начальный, конечный угол» или «вписать».</translation>
    </message>
    <message>
        <source>Оставьте больше белого: «растояние от края» кольца %1, «Размер %2 круга», меньший шрифт или «вписать».</source>
        <translation>Оставьте больше белого: «расстояние от края» кольца %1, «Размер %2 круга», меньший шрифт или «вписать».</translation>
    </message>
    <message>
        <source>Оставьте больше белого между буквами: больший «начальный, конечный угол» кольца %1, меньший шрифт или «вписать».</source>
        <translation>Оставьте больше белого между буквами: больший «начальный, конечный угол» кольца %1, меньший шрифт или «вписать».</translation>
    </message>
    <message>
        <source>Диаметр готовой печати: по нему проверка меряет линии и буквы</source>
        <translation>Диаметр готовой печати: по нему проверка меряет линии и буквы</translation>
    </message>
    <message>
        <source>Исправить всё</source>
        <translation>Исправить всё</translation>
    </message>
    <message>
        <source>Диаметр печати, мм:</source>
        <translation>Диаметр печати, мм:</translation>
    </message>
    <message>
        <source>Увеличьте шрифт или выберите шрифт с линиями толще, например полужирный.</source>
        <translation>Увеличьте шрифт или выберите шрифт с линиями толще, например полужирный.</translation>
    </message>
    <message>
        <source>Штрих букв, ошибка ниже:</source>
        <translation>Штрих букв, ошибка ниже:</translation>
    </message>
    <message>
        <source>Штрих букв, предупреждение ниже:</source>
        <translation>Штрих букв, предупреждение ниже:</translation>
    </message>
    <message>
        <source>Разложите кольцо %1 заново из его текста: «вписать» или «Исправить»; правки букв вручную будут сброшены.</source>
        <translation>Разложите кольцо %1 заново из его текста: «вписать» или «Исправить»; правки букв вручную будут сброшены.</translation>
    </message>
    <message>
        <source>Выберите полужирное начертание или шрифт крупнее: кнопка «шрифт» кольца %1.</source>
        <translation>Выберите полужирное начертание или шрифт крупнее: кнопка «шрифт» кольца %1.</translation>
    </message>
    <message>
        <source>Пределы изготовителя по материалу, или свои; «сохранить как…» добавляет набор</source>
        <translation>Пределы изготовителя по материалу, или свои; «сохранить как…» добавляет набор</translation>
    </message>
    <message>
        <source>сохранить как…</source>
        <translation>сохранить как…</translation>
    </message>
    <message>
        <source>Набор:</source>
        <translation>Набор:</translation>
    </message>
    <message>
        <source>свои</source>
        <translation>свои</translation>
    </message>
    <message>
        <source>Набор пределов</source>
        <translation>Набор пределов</translation>
    </message>
    <message>
        <source>Сделайте линии герба толще в его файле и загрузите его снова: «загрузить герб».</source>
        <translation>Сделайте линии герба толще в его файле и загрузите его снова: «загрузить герб».</translation>
    </message>
    <message>
        <source>Отодвиньте герб: «Расположение х у» герба или «по центру».</source>
        <translation>Отодвиньте герб: «Расположение х у» герба или «по центру».</translation>
    </message>
    <message>
        <source>Сделайте просветы герба шире в его файле и загрузите его снова: «загрузить герб».</source>
        <translation>Сделайте просветы герба шире в его файле и загрузите его снова: «загрузить герб».</translation>
    </message>
    <message>
        <source>Сдвиньте герб с надписей и линий: «Расположение х у» герба.</source>
        <translation>Сдвиньте герб с надписей и линий: «Расположение х у» герба.</translation>
    </message>
    <message>
        <source>Загрузите герб с большим числом точек, уменьшите «ширина, мм» или нажмите «Векторизовать».</source>
        <translation>Загрузите герб с большим числом точек, уменьшите «ширина, мм» или нажмите «Векторизовать».</translation>
    </message>
    <message>
        <source>Уберите из файла герба фильтры, маски и обрезку (или замените их простыми фигурами) и загрузите его снова: «загрузить герб».</source>
        <translation>Уберите из файла герба фильтры, маски и обрезку (или замените их простыми фигурами) и загрузите его снова: «загрузить герб».</translation>
    </message>
    <message>
        <source>Размер %1 мм: замечаний нет.</source>
        <translation>Размер %1 мм: замечаний нет.</translation>
    </message>
    <message>
        <source>Размер %1 мм: ошибок %2, предупреждений %3. Выберите строку, чтобы увидеть место.</source>
        <translation>Размер %1 мм: ошибок %2, предупреждений %3. Выберите строку, чтобы увидеть место.</translation>
    </message>
    <message>
        <source>Увеличьте «толщину» овала, рамки или линии.</source>
        <translation>Увеличьте «толщину» овала, рамки или линии.</translation>
    </message>
    <message>
        <source>Увеличьте «высоту букв» или нажмите «Подогнать всё».</source>
        <translation>Увеличьте «высоту букв» или нажмите «Подогнать всё».</translation>
    </message>
    <message>
        <source>Сдвиньте надпись внутрь или сделайте её меньше: «отступ от края», «поля» или «высота букв».</source>
        <translation>Сдвиньте надпись внутрь или сделайте её меньше: «отступ от края», «поля» или «высота букв».</translation>
    </message>
    <message>
        <source>Отодвиньте буквы от линии: «отступ от края», «поля», меньшая «высота букв» или «Подогнать всё».</source>
        <translation>Отодвиньте буквы от линии: «отступ от края», «поля», меньшая «высота букв» или «Подогнать всё».</translation>
    </message>
    <message>
        <source>Оставьте больше белого: «между буквами» или «разрядка», меньшая «высота букв» или «Подогнать всё».</source>
        <translation>Оставьте больше белого: «между буквами» или «разрядка», меньшая «высота букв» или «Подогнать всё».</translation>
    </message>
    <message>
        <source>Отметьте «полужирный» или увеличьте «высоту букв».</source>
        <translation>Отметьте «полужирный» или увеличьте «высоту букв».</translation>
    </message>
    <message>
        <source>Сдвиньте герб с надписей и линий или сделайте его уже.</source>
        <translation>Сдвиньте герб с надписей и линий или сделайте его уже.</translation>
    </message>
    <message>
        <source>Отодвиньте герб от надписей и линий или сделайте его уже.</source>
        <translation>Отодвиньте герб от надписей и линий или сделайте его уже.</translation>
    </message>
</context>
<context>
    <name>ProductionExport</name>
    <message>
        <source>The diameter must be a number of millimetres above 0.</source>
        <translation>Диаметр должен быть числом миллиметров больше 0.</translation>
    </message>
    <message>
        <source>The resolution must be a whole number of dpi above 0.</source>
        <translation>Разрешение должно быть целым числом dpi больше 0.</translation>
    </message>
    <message>
        <source>A %1 file cannot hold a 1-bit image: choose PNG, TIFF or BMP.</source>
        <translation>Файл %1 не может хранить однобитное изображение: выберите PNG, TIFF или BMP.</translation>
    </message>
    <message>
        <source>There is no seal image to save yet: press &quot;создать печать&quot; first.</source>
        <translation>Печати для сохранения ещё нет: сначала нажмите «создать печать».</translation>
    </message>
    <message>
        <source>At %1 mm across the seal, the design area would measure %2 mm; a vector file can be %3 to %4 mm a side.</source>
        <translation>При диаметре печати %1 мм поле печати было бы %2 мм; векторный файл может иметь сторону от %3 до %4 мм.</translation>
    </message>
    <message>
        <source>At %1 dpi the design area of %2 mm would be %3 pixels a side; an image can have 1 to %4.</source>
        <translation>При %1 dpi поле печати в %2 мм заняло бы %3 пикселей по стороне; изображение может иметь от 1 до %4.</translation>
    </message>
    <message>
        <source>There is not enough memory for an image of %1 x %2 pixels.</source>
        <translation>Не хватает памяти для изображения %1 x %2 пикселей.</translation>
    </message>
    <message>
        <source>The seal view&apos;s image is a raster: a %1 file is made at true size.</source>
        <translation>Изображение печати в окне растровое: файл %1 создаётся в натуральную величину.</translation>
    </message>
</context>
<context>
    <name>ProductionExportDialog</name>
    <message>
        <source> мм</source>
        <translation> мм</translation>
    </message>
    <message>
        <source>Экспорт для производства</source>
        <translation>Экспорт для производства</translation>
    </message>
    <message>
        <source> (вектор)</source>
        <translation> (вектор)</translation>
    </message>
    <message>
        <source>чёрная</source>
        <translation>чёрная</translation>
    </message>
    <message>
        <source>цвет печати</source>
        <translation>цвет печати</translation>
    </message>
    <message>
        <source>негатив (краска и бумага меняются местами)</source>
        <translation>негатив (краска и бумага меняются местами)</translation>
    </message>
    <message>
        <source>1 бит (только краска и бумага)</source>
        <translation>1 бит (только краска и бумага)</translation>
    </message>
    <message>
        <source>Формат:</source>
        <translation>Формат:</translation>
    </message>
    <message>
        <source>Диаметр печати:</source>
        <translation>Диаметр печати:</translation>
    </message>
    <message>
        <source>Разрешение:</source>
        <translation>Разрешение:</translation>
    </message>
    <message>
        <source>Краска:</source>
        <translation>Краска:</translation>
    </message>
    <message>
        <source>Что получится</source>
        <translation>Что получится</translation>
    </message>
    <message>
        <source>Размытие и рамка разметки в файл не попадают: на форме они испортили бы оттиск.</source>
        <translation>Размытие и рамка разметки в файл не попадают: на форме они испортили бы оттиск.</translation>
    </message>
    <message>
        <source>Сохранить…</source>
        <translation>Сохранить…</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Размер: %1 × %2</source>
        <translation>Размер: %1 × %2</translation>
    </message>
    <message>
        <source>, %1 × %2 пикселей</source>
        <translation>, %1 × %2 пикселей</translation>
    </message>
    <message>
        <source>Самая тонкая линия: %1%2</source>
        <translation>Самая тонкая линия: %1%2</translation>
    </message>
    <message>
        <source>Линий нет</source>
        <translation>Линий нет</translation>
    </message>
    <message>
        <source>Самые мелкие прописные буквы: %1%2</source>
        <translation>Самые мелкие прописные буквы: %1%2</translation>
    </message>
    <message>
        <source>Надписей нет</source>
        <translation>Надписей нет</translation>
    </message>
    <message>
        <source>Проверка</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>Проверка нашла ошибок: %1. Изготовитель может вернуть такой макет. Всё равно сохранить?</source>
        <translation>Проверка нашла ошибок: %1. Изготовитель может вернуть такой макет. Всё равно сохранить?</translation>
    </message>
    <message>
        <source>— меньше %1, предела ошибки проверки</source>
        <translation>— меньше %1, предела ошибки проверки</translation>
    </message>
    <message>
        <source>— меньше %1, предела предупреждения проверки</source>
        <translation>— меньше %1, предела предупреждения проверки</translation>
    </message>
    <message>
        <source>печать</source>
        <translation>печать</translation>
    </message>
    <message>
        <source>%1. Герб-картинка будет грубой на клише: загрузите его с большим числом точек, уменьшите «ширина, мм» или нажмите «Векторизовать».</source>
        <translation>%1. Герб-картинка будет грубой на клише: загрузите его с большим числом точек, уменьшите «ширина, мм» или нажмите «Векторизовать».</translation>
    </message>
</context>
<context>
    <name>SealDocument</name>
    <message>
        <source>Scan line index out of range</source>
        <translation>Номер строки изображения вне допустимого диапазона</translation>
    </message>
    <message>
        <source>There is no seal image to save yet: press &quot;создать печать&quot; first.</source>
        <translation>Печати для сохранения ещё нет: сначала нажмите «создать печать».</translation>
    </message>
    <message>
        <source>цвет</source>
        <translation>цвет</translation>
    </message>
    <message>
        <source>цвет печати</source>
        <translation>цвет печати</translation>
    </message>
    <message>
        <source>параметры производства</source>
        <translation>параметры производства</translation>
    </message>
    <message>
        <source>шрифт колец</source>
        <translation>шрифт колец</translation>
    </message>
    <message>
        <source>выбор буквы</source>
        <translation>выбор буквы</translation>
    </message>
    <message>
        <source>очистить</source>
        <translation>очистить</translation>
    </message>
    <message>
        <source>создать печать</source>
        <translation>создать печать</translation>
    </message>
    <message>
        <source>применить</source>
        <translation>применить</translation>
    </message>
    <message>
        <source>загрузить герб</source>
        <translation>загрузить герб</translation>
    </message>
    <message>
        <source>размыть</source>
        <translation>размыть</translation>
    </message>
    <message>
        <source>загрузить шаблон</source>
        <translation>загрузить шаблон</translation>
    </message>
    <message>
        <source>шрифт</source>
        <translation>шрифт</translation>
    </message>
    <message>
        <source>перемещение буквы кольца %1</source>
        <translation>перемещение буквы кольца %1</translation>
    </message>
    <message>
        <source>поворот буквы кольца %1</source>
        <translation>поворот буквы кольца %1</translation>
    </message>
    <message>
        <source>исправить</source>
        <translation>исправить</translation>
    </message>
    <message>
        <source>шрифт кольца %1</source>
        <translation>шрифт кольца %1</translation>
    </message>
    <message>
        <source>подогнать всё</source>
        <translation>подогнать всё</translation>
    </message>
    <message>
        <source>вписать</source>
        <translation>вписать</translation>
    </message>
    <message>
        <source>линия круга</source>
        <translation>линия круга</translation>
    </message>
    <message>
        <source>новая печать</source>
        <translation>новая печать</translation>
    </message>
    <message>
        <source>порог герба</source>
        <translation>порог герба</translation>
    </message>
    <message>
        <source>вписать герб</source>
        <translation>вписать герб</translation>
    </message>
    <message>
        <source>размер герба</source>
        <translation>размер герба</translation>
    </message>
</context>
<context>
    <name>SealPrinting</name>
    <message>
        <source>The seal does not fit on the page.</source>
        <translation>Печать не помещается на странице.</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>Не удалось запустить печать на принтере.</translation>
    </message>
</context>
<context>
    <name>SetAssignment</name>
    <message>
        <source>&apos;%1&apos; is not NAME=VALUE.</source>
        <translation>«%1» не имеет вида ИМЯ=ЗНАЧЕНИЕ.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a name that can be set.</source>
        <translation>«%1» не является именем, которое можно задать.</translation>
    </message>
    <message>
        <source> Did you mean %1?</source>
        <translation> Может быть, имелось в виду %1?</translation>
    </message>
    <message>
        <source>Cannot set %1: %2.</source>
        <translation>Нельзя задать %1: %2.</translation>
    </message>
    <message>
        <source>a one-line text cannot hold a line break</source>
        <translation>однострочный текст не может содержать перевод строки</translation>
    </message>
    <message>
        <source>a font name cannot be empty</source>
        <translation>имя шрифта не может быть пустым</translation>
    </message>
    <message>
        <source>a font name cannot hold a line break</source>
        <translation>имя шрифта не может содержать перевод строки</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a colour written #RRGGBB</source>
        <translation>«%1» не является цветом в виде #RRGGBB</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not %2</source>
        <translation>«%1» — это не %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a name that can be set. After &quot;%2&quot; come: %3 (N and M are numbers from 1).</source>
        <translation>«%1» — не имя, которое можно задать. После «%2» идут: %3 (N и M — номера с 1).</translation>
    </message>
    <message>
        <source>Cannot set %1 to &quot;%2&quot;: %3.</source>
        <translation>Нельзя задать %1 значение «%2»: %3.</translation>
    </message>
    <message>
        <source>it takes %1 from %2 to %3, such as 1.5</source>
        <translation>нужно %1 от %2 до %3, например 1.5</translation>
    </message>
    <message>
        <source>it takes %1 above %2 and at most %3, such as 1.5</source>
        <translation>нужно %1 больше %2 и не больше %3, например 1.5</translation>
    </message>
    <message>
        <source>a weight is a whole number from 100 to 900 (400 normal, 700 bold)</source>
        <translation>насыщенность — целое число от 100 до 900 (400 обычный, 700 жирный)</translation>
    </message>
    <message>
        <source>it takes 1 or 0, on or off</source>
        <translation>нужно 1 или 0, on или off</translation>
    </message>
    <message>
        <source>a colour is written #RRGGBB</source>
        <translation>цвет пишется как #RRGGBB</translation>
    </message>
    <message>
        <source>it takes left, centre, right or justified</source>
        <translation>нужно left, centre, right или justified</translation>
    </message>
    <message>
        <source>it takes none, single or double</source>
        <translation>нужно none, single или double</translation>
    </message>
    <message>
        <source>a text holds at most 4096 characters</source>
        <translation>текст не длиннее 4096 знаков</translation>
    </message>
</context>
<context>
    <name>SetNames</name>
    <message>
        <source>ring text</source>
        <translation>текст кольца</translation>
    </message>
    <message>
        <source>ring drawn</source>
        <translation>кольцо показано</translation>
    </message>
    <message>
        <source>distance from the edge</source>
        <translation>расстояние от края</translation>
    </message>
    <message>
        <source>start angle</source>
        <translation>начальный угол</translation>
    </message>
    <message>
        <source>end angle</source>
        <translation>конечный угол</translation>
    </message>
    <message>
        <source>letters along the circle</source>
        <translation>буквы по кругу</translation>
    </message>
    <message>
        <source>x of a letter to apply</source>
        <translation>X буквы для «применить»</translation>
    </message>
    <message>
        <source>y of a letter to apply</source>
        <translation>Y буквы для «применить»</translation>
    </message>
    <message>
        <source>turn of a letter to apply</source>
        <translation>угол буквы для «применить»</translation>
    </message>
    <message>
        <source>font</source>
        <translation>шрифт</translation>
    </message>
    <message>
        <source>font size</source>
        <translation>размер шрифта</translation>
    </message>
    <message>
        <source>font weight</source>
        <translation>насыщенность шрифта</translation>
    </message>
    <message>
        <source>font colour</source>
        <translation>цвет шрифта</translation>
    </message>
    <message>
        <source>drawn in the font colour</source>
        <translation>цветом шрифта (текст на поле)</translation>
    </message>
    <message>
        <source>own font</source>
        <translation>свой шрифт</translation>
    </message>
    <message>
        <source>own font size</source>
        <translation>размер своего шрифта</translation>
    </message>
    <message>
        <source>own font weight</source>
        <translation>насыщенность своего шрифта</translation>
    </message>
    <message>
        <source>font of rings 2 to 4</source>
        <translation>шрифт колец 2–4</translation>
    </message>
    <message>
        <source>font size of rings 2 to 4</source>
        <translation>размер шрифта колец 2–4</translation>
    </message>
    <message>
        <source>size of the circle</source>
        <translation>размер круга</translation>
    </message>
    <message>
        <source>line width</source>
        <translation>толщина линии</translation>
    </message>
    <message>
        <source>circle drawn</source>
        <translation>круг показан</translation>
    </message>
    <message>
        <source>text in the centre</source>
        <translation>текст в центре</translation>
    </message>
    <message>
        <source>text drawn</source>
        <translation>текст показан</translation>
    </message>
    <message>
        <source>left edge</source>
        <translation>левый край</translation>
    </message>
    <message>
        <source>top edge</source>
        <translation>верхний край</translation>
    </message>
    <message>
        <source>left edge of the emblem</source>
        <translation>левый край герба</translation>
    </message>
    <message>
        <source>top edge of the emblem</source>
        <translation>верхний край герба</translation>
    </message>
    <message>
        <source>mirrored left to right</source>
        <translation>зеркало по горизонтали</translation>
    </message>
    <message>
        <source>mirrored top to bottom</source>
        <translation>зеркало по вертикали</translation>
    </message>
    <message>
        <source>blur strength</source>
        <translation>сила размытия</translation>
    </message>
    <message>
        <source>seal colour</source>
        <translation>цвет печати</translation>
    </message>
    <message>
        <source>outer diameter, true size</source>
        <translation>внешний диаметр в натуральную величину</translation>
    </message>
    <message>
        <source>production file format</source>
        <translation>формат файла для производства</translation>
    </message>
    <message>
        <source>raster resolution</source>
        <translation>разрешение растра</translation>
    </message>
    <message>
        <source>pure black ink</source>
        <translation>чисто чёрная краска</translation>
    </message>
    <message>
        <source>paper and ink swapped</source>
        <translation>бумага и краска поменяны местами</translation>
    </message>
    <message>
        <source>1-bit image</source>
        <translation>1-битное изображение</translation>
    </message>
    <message>
        <source>text</source>
        <translation>текст</translation>
    </message>
    <message>
        <source>lines</source>
        <translation>строки</translation>
    </message>
    <message>
        <source>px</source>
        <translation>пкс</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>градусы</translation>
    </message>
    <message>
        <source>pt</source>
        <translation>пт</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>мм</translation>
    </message>
    <message>
        <source>format</source>
        <translation>формат</translation>
    </message>
    <message>
        <source>number</source>
        <translation>число</translation>
    </message>
    <message>
        <source>
Names for --set: the readable name in any letter case, or the control&apos;s own
name as written. px are pixels of the 500-pixel design, pt are points. A
switch whose control is a CheckBox also takes -1 and true or false, as a
template line does; in a memo, \n is a line break.
</source>
        <translation>
Имена для --set: понятное имя в любом регистре или имя самого элемента, как
написано. пкс — пиксели 500-пиксельного макета, пт — пункты. Переключатель,
чей элемент — CheckBox, принимает и -1, и true или false, как строка шаблона;
в многострочном тексте \n — перевод строки.
</translation>
    </message>
    <message>
        <source>emblem pixels darker than this are ink</source>
        <translation>точки герба темнее этого — краска</translation>
    </message>
    <message>
        <source>emblem specks and holes smaller than this go</source>
        <translation>пятна и просветы герба меньше этого убираются</translation>
    </message>
    <message>
        <source>threshold a BMP emblem too</source>
        <translation>порог и для герба из BMP</translation>
    </message>
    <message>
        <source>mm²</source>
        <translation>мм²</translation>
    </message>
    <message>
        <source>width of the emblem at the production diameter</source>
        <translation>ширина герба при производственном диаметре</translation>
    </message>
    <message>
        <source>trace a picture emblem into outlines</source>
        <translation>обвести герб-картинку контурами</translation>
    </message>
    <message>
        <source>how much traced corners are rounded</source>
        <translation>насколько скруглены углы контуров</translation>
    </message>
    <message>
        <source>outer width of the oval</source>
        <translation>внешняя ширина овала</translation>
    </message>
    <message>
        <source>outer height of the oval</source>
        <translation>внешняя высота овала</translation>
    </message>
    <message>
        <source>oval N (1 to 3) drawn</source>
        <translation>овал N (от 1 до 3) рисуется</translation>
    </message>
    <message>
        <source>oval N&apos;s line in from the outer edge</source>
        <translation>отступ линии овала N от внешнего края</translation>
    </message>
    <message>
        <source>oval N&apos;s line width</source>
        <translation>толщина линии овала N</translation>
    </message>
    <message>
        <source>text along ring N (1 or 2)</source>
        <translation>текст вдоль кольца N (1 или 2)</translation>
    </message>
    <message>
        <source>ring N&apos;s font</source>
        <translation>шрифт кольца N</translation>
    </message>
    <message>
        <source>ring N&apos;s capital height</source>
        <translation>высота прописных кольца N</translation>
    </message>
    <message>
        <source>ring N&apos;s font weight</source>
        <translation>насыщенность шрифта кольца N</translation>
    </message>
    <message>
        <source>ring N&apos;s start angle, 0 at nine o&apos;clock, clockwise</source>
        <translation>начальный угол кольца N, 0 на девяти часах, по часовой стрелке</translation>
    </message>
    <message>
        <source>ring N&apos;s end angle</source>
        <translation>конечный угол кольца N</translation>
    </message>
    <message>
        <source>ring N&apos;s letter centres in from the outer edge</source>
        <translation>отступ центров букв кольца N от внешнего края</translation>
    </message>
    <message>
        <source>ring N spread from its start to its end angle</source>
        <translation>кольцо N растянуто от начального до конечного угла</translation>
    </message>
    <message>
        <source>ring N&apos;s gap between letters along the oval; turns its spreading off</source>
        <translation>промежуток между буквами кольца N вдоль овала; выключает растягивание</translation>
    </message>
    <message>
        <source>centre line N (1 to 3) drawn</source>
        <translation>строка N в центре (от 1 до 3) рисуется</translation>
    </message>
    <message>
        <source>text of centre line N</source>
        <translation>текст строки N в центре</translation>
    </message>
    <message>
        <source>centre line N&apos;s font</source>
        <translation>шрифт строки N в центре</translation>
    </message>
    <message>
        <source>centre line N&apos;s capital height</source>
        <translation>высота прописных строки N в центре</translation>
    </message>
    <message>
        <source>centre line N&apos;s font weight</source>
        <translation>насыщенность шрифта строки N в центре</translation>
    </message>
    <message>
        <source>centre line N&apos;s capitals&apos; middle below the centre (above when negative)</source>
        <translation>середина прописных строки N ниже центра (выше, если отрицательно)</translation>
    </message>
    <message>
        <source>width of the emblem of -e</source>
        <translation>ширина герба из -e</translation>
    </message>
    <message>
        <source>emblem&apos;s centre right of the seal&apos;s centre</source>
        <translation>центр герба правее центра печати</translation>
    </message>
    <message>
        <source>emblem&apos;s centre below the seal&apos;s centre</source>
        <translation>центр герба ниже центра печати</translation>
    </message>
    <message>
        <source>width of the stamp</source>
        <translation>ширина штампа</translation>
    </message>
    <message>
        <source>height of the stamp</source>
        <translation>высота штампа</translation>
    </message>
    <message>
        <source>stamp colour</source>
        <translation>цвет штампа</translation>
    </message>
    <message>
        <source>frame</source>
        <translation>рамка</translation>
    </message>
    <message>
        <source>frame&apos;s (outer) line width</source>
        <translation>толщина (внешней) линии рамки</translation>
    </message>
    <message>
        <source>double frame&apos;s inner line width</source>
        <translation>толщина внутренней линии двойной рамки</translation>
    </message>
    <message>
        <source>white between a double frame&apos;s lines</source>
        <translation>просвет между линиями двойной рамки</translation>
    </message>
    <message>
        <source>frame&apos;s corner radius</source>
        <translation>радиус углов рамки</translation>
    </message>
    <message>
        <source>white inside the frame around the rows</source>
        <translation>поле внутри рамки вокруг строк</translation>
    </message>
    <message>
        <source>text of row N (from 1); runs of _ are lines to write on</source>
        <translation>текст строки N (с 1); ряды _ — линии для записи</translation>
    </message>
    <message>
        <source>row N&apos;s font</source>
        <translation>шрифт строки N</translation>
    </message>
    <message>
        <source>row N&apos;s capital height</source>
        <translation>высота прописных строки N</translation>
    </message>
    <message>
        <source>row N&apos;s font weight</source>
        <translation>насыщенность шрифта строки N</translation>
    </message>
    <message>
        <source>row N&apos;s alignment</source>
        <translation>выравнивание строки N</translation>
    </message>
    <message>
        <source>white added after each letter of row N</source>
        <translation>просвет после каждой буквы строки N</translation>
    </message>
    <message>
        <source>rule below row N</source>
        <translation>линия под строкой N</translation>
    </message>
    <message>
        <source>width of row N&apos;s rules and lines to write on</source>
        <translation>толщина линий строки N и линий для записи</translation>
    </message>
    <message>
        <source>text of cell M (from 1) of row N, drawn instead of the row&apos;s text</source>
        <translation>текст ячейки M (с 1) строки N, рисуется вместо текста строки</translation>
    </message>
    <message>
        <source>cell M&apos;s width; 0 shares what the others leave</source>
        <translation>ширина ячейки M; 0 делит то, что оставили остальные</translation>
    </message>
    <message>
        <source>cell M&apos;s alignment</source>
        <translation>выравнивание ячейки M</translation>
    </message>
    <message>
        <source>%1 counts from 1 to %2</source>
        <translation>%1 нумеруется от 1 до %2</translation>
    </message>
    <message>
        <source>
Names for --set of an oval seal (--shape oval) and a stamp (--shape stamp,
--preset): N and M are numbers of parts from 1; a stamp&apos;s row or cell past
its last adds rows or cells up to it. Lengths are millimetres with a
decimal point.
</source>
        <translation>
Имена для --set овальной печати (--shape oval) и штампа (--shape stamp,
--preset): N и M — номера частей с 1; строка или ячейка штампа после
последней добавляет строки или ячейки до неё. Длины — в миллиметрах с
десятичной точкой.
</translation>
    </message>
</context>
<context>
    <name>ShapeDocument</name>
    <message>
        <source>Подогнать всё</source>
        <translation>Подогнать всё</translation>
    </message>
    <message>
        <source>an oval seal</source>
        <translation>овальная печать</translation>
    </message>
    <message>
        <source>a rectangular stamp</source>
        <translation>прямоугольный штамп</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds %2, not %3.</source>
        <translation>«%1» содержит %2, а не %3.</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>A rectangular stamp has no emblem.</source>
        <translation>У прямоугольного штампа нет герба.</translation>
    </message>
    <message>
        <source>Эмблема</source>
        <translation>Герб</translation>
    </message>
    <message>
        <source>Новая</source>
        <translation>Новая</translation>
    </message>
    <message>
        <source>Текст по овалу %1 не умещается на своей дуге: сократите его или раздвиньте начальный и конечный угол.</source>
        <translation>Текст по овалу %1 не умещается на своей дуге: сократите его или раздвиньте начальный и конечный угол.</translation>
    </message>
    <message>
        <source>There is no emblem to fit.</source>
        <translation>Нет герба, чтобы вписать.</translation>
    </message>
    <message>
        <source>The middle of the seal has no room for the emblem: the inner oval or the centre lines take it all.</source>
        <translation>В середине печати нет места для герба: всё занимают внутренний овал или строки в центре.</translation>
    </message>
    <message>
        <source>Вписать герб</source>
        <translation>Вписать герб</translation>
    </message>
    <message>
        <source>The file holds no picture.</source>
        <translation>В файле нет картинки.</translation>
    </message>
</context>
<context>
    <name>ShapeTab</name>
    <message>
        <source> мм</source>
        <translation> мм</translation>
    </message>
    <message>
        <source>Проверка</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>Экспорт для производства…</source>
        <translation>Экспорт для производства…</translation>
    </message>
    <message>
        <source>Печать…</source>
        <translation>Печать…</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Открыть…</source>
        <translation>Открыть…</translation>
    </message>
    <message>
        <source>Цвет</source>
        <translation>Цвет</translation>
    </message>
</context>
<context>
    <name>ShellWords</name>
    <message>
        <source>a backslash at the end of the line escapes nothing</source>
        <translation>обратная косая черта в конце строки ничего не экранирует</translation>
    </message>
    <message>
        <source>unterminated single quote (opened at column %1)</source>
        <translation>незакрытая одинарная кавычка (открыта в столбце %1)</translation>
    </message>
    <message>
        <source>unterminated double quote (opened at column %1)</source>
        <translation>незакрытая двойная кавычка (открыта в столбце %1)</translation>
    </message>
</context>
<context>
    <name>StampComposition</name>
    <message>
        <source>строка %1 уменьшена до %2 мм, чтобы уместиться</source>
        <translation>строка %1 уменьшена до %2 мм, чтобы уместиться</translation>
    </message>
    <message>
        <source>строка %1 уменьшена до %2 мм и всё равно не умещается</source>
        <translation>строка %1 уменьшена до %2 мм и всё равно не умещается</translation>
    </message>
    <message>
        <source>строка %1 не умещается по ширине</source>
        <translation>строка %1 не умещается по ширине</translation>
    </message>
    <message>
        <source>строка %1 не умещается по высоте</source>
        <translation>строка %1 не умещается по высоте</translation>
    </message>
    <message>
        <source>строки %1–%2 не умещаются по высоте</source>
        <translation>строки %1–%2 не умещаются по высоте</translation>
    </message>
</context>
<context>
    <name>StampPresets</name>
    <message>
        <source>Угловой штамп организации</source>
        <translation>Угловой штамп организации</translation>
    </message>
    <message>
        <source>Входящая корреспонденция</source>
        <translation>Входящая корреспонденция</translation>
    </message>
    <message>
        <source>«КОПИЯ ВЕРНА»</source>
        <translation>«КОПИЯ ВЕРНА»</translation>
    </message>
    <message>
        <source>«ОПЛАЧЕНО»</source>
        <translation>«ОПЛАЧЕНО»</translation>
    </message>
</context>
<context>
    <name>SvgEmblem</name>
    <message>
        <source>The SVG picture is damaged: %1</source>
        <translation>Рисунок SVG повреждён: %1</translation>
    </message>
    <message>
        <source>a &lt;use&gt; element draws itself.</source>
        <translation>элемент &lt;use&gt; рисует сам себя.</translation>
    </message>
    <message>
        <source>The SVG picture has no size: its %1 is &quot;%2&quot;.</source>
        <translation>У рисунка SVG нет размера: его %1 — «%2».</translation>
    </message>
    <message>
        <source>The SVG picture&apos;s viewBox &quot;%1&quot; is not four numbers.</source>
        <translation>viewBox рисунка SVG «%1» — не четыре числа.</translation>
    </message>
    <message>
        <source>The SVG property %1 is not applied: what uses it is drawn without it.</source>
        <translation>Свойство SVG %1 не применяется: то, что им пользуется, нарисовано без него.</translation>
    </message>
    <message>
        <source>The SVG picture nests its elements more than %1 deep.</source>
        <translation>Элементы рисунка SVG вложены глубже %1 уровней.</translation>
    </message>
    <message>
        <source>The SVG picture has more than %1 elements, too many for an emblem.</source>
        <translation>В рисунке SVG больше %1 элементов — слишком много для герба.</translation>
    </message>
    <message>
        <source>The file is not an SVG picture: its outermost element is &lt;%1&gt;.</source>
        <translation>Файл — не рисунок SVG: его внешний элемент — &lt;%1&gt;.</translation>
    </message>
    <message>
        <source>The SVG element &lt;%1&gt; is not drawn: only shapes, text and images are.</source>
        <translation>Элемент SVG &lt;%1&gt; не рисуется: рисуются только фигуры, текст и изображения.</translation>
    </message>
    <message>
        <source>The SVG element &lt;%1&gt; is not drawn: it lies outside SVG Tiny 1.2.</source>
        <translation>Элемент SVG &lt;%1&gt; не рисуется: он вне SVG Tiny 1.2.</translation>
    </message>
    <message>
        <source>An image the SVG picture links to is not drawn: only images held inside it are.</source>
        <translation>Изображение, на которое ссылается рисунок SVG, не рисуется: рисуются только изображения внутри него.</translation>
    </message>
    <message>
        <source>%1 (line %2, column %3).</source>
        <translation>%1 (строка %2, столбец %3).</translation>
    </message>
    <message>
        <source>it holds no &lt;svg&gt; element.</source>
        <translation>в нём нет элемента &lt;svg&gt;.</translation>
    </message>
    <message>
        <source>The SVG picture has more than %1 shapes, too many for an emblem.</source>
        <translation>В рисунке SVG больше %1 фигур — слишком много для герба.</translation>
    </message>
    <message>
        <source>The SVG picture&apos;s %1 lies outside %2 to %3 units a side.</source>
        <translation>%1 рисунка SVG — вне пределов от %2 до %3 единиц на сторону.</translation>
    </message>
    <message>
        <source>The SVG picture has no size: its viewBox, width and height give none.</source>
        <translation>У рисунка SVG нет размера: ни viewBox, ни ширина с высотой его не дают.</translation>
    </message>
    <message>
        <source>The SVG picture is too complex to turn into ink.</source>
        <translation>Рисунок SVG слишком сложен, чтобы сделать из него краску.</translation>
    </message>
    <message>
        <source>The SVG picture leaves no ink: nothing in it is dark enough to print.</source>
        <translation>Рисунок SVG не даёт краски: в нём нет ничего достаточно тёмного для печати.</translation>
    </message>
    <message>
        <source>The SVG picture is compressed (SVGZ): save it as a plain SVG file.</source>
        <translation>Рисунок SVG сжат (SVGZ): сохраните его как обычный файл SVG.</translation>
    </message>
    <message>
        <source>The SVG picture cannot be read: Qt&apos;s SVG renderer does not accept it.</source>
        <translation>Рисунок SVG не читается: отрисовщик SVG в Qt его не принимает.</translation>
    </message>
    <message>
        <source>The SVG picture cannot be drawn.</source>
        <translation>Рисунок SVG не удаётся нарисовать.</translation>
    </message>
    <message>
        <source>The SVG picture holds an image too detailed to turn into ink.</source>
        <translation>В рисунке SVG изображение слишком подробное, чтобы сделать из него краску.</translation>
    </message>
    <message>
        <source>Some shapes of the SVG picture are placed by values that are not numbers: they are not drawn.</source>
        <translation>Некоторые фигуры рисунка SVG заданы значениями, которые не числа: они не нарисованы.</translation>
    </message>
    <message>
        <source>Some shapes of the SVG picture reach too far beyond it to be cut to it: they are not drawn.</source>
        <translation>Некоторые фигуры рисунка SVG уходят слишком далеко за его край, чтобы их обрезать: они не нарисованы.</translation>
    </message>
    <message>
        <source>Parts of the SVG picture&apos;s ink may not match its drawing: its shapes could not be combined exactly.</source>
        <translation>Краска рисунка SVG местами может не совпадать с его рисунком: фигуры не удалось сложить точно.</translation>
    </message>
    <message>
        <source>A dashed line of the SVG picture has too many dashes to draw: it is drawn solid.</source>
        <translation>У пунктирной линии рисунка SVG слишком много штрихов: она нарисована сплошной.</translation>
    </message>
</context>
<context>
    <name>TemplateFile</name>
    <message>
        <source>the ring 1 text (Edit1)</source>
        <translation>текст первого круга (Edit1)</translation>
    </message>
    <message>
        <source>the ring 2 text (Edit2)</source>
        <translation>текст второго круга (Edit2)</translation>
    </message>
    <message>
        <source>the ring 3 text (Edit3)</source>
        <translation>текст третьего круга (Edit3)</translation>
    </message>
    <message>
        <source>the ring 4 text (Edit4)</source>
        <translation>текст четвёртого круга (Edit4)</translation>
    </message>
    <message>
        <source>centre text 1 (Memo1)</source>
        <translation>центральный текст 1 (Memo1)</translation>
    </message>
    <message>
        <source>centre text 2 (Memo2)</source>
        <translation>центральный текст 2 (Memo2)</translation>
    </message>
    <message>
        <source>The template cannot be saved: %1 holds the character %2, which Windows-1251 cannot hold. Nothing was written.</source>
        <translation>Шаблон нельзя сохранить: %1 содержит символ %2, которого нет в Windows-1251. Ничего не записано.</translation>
    </message>
    <message>
        <source>The template cannot be saved: %1 holds a line break, which a template line cannot hold. Nothing was written.</source>
        <translation>Шаблон нельзя сохранить: %1 содержит перевод строки, а строка шаблона не может его содержать. Ничего не записано.</translation>
    </message>
    <message>
        <source>The template cannot be saved: %1 holds &quot;%2&quot;, which marks a section of the file and would change the design when it is read back. Nothing was written.</source>
        <translation>Шаблон нельзя сохранить: %1 содержит «%2», а это метка раздела файла, и при чтении печать изменилась бы. Ничего не записано.</translation>
    </message>
    <message>
        <source>The template cannot be saved: %1. Nothing was written.</source>
        <translation>Шаблон нельзя сохранить: %1. Ничего не записано.</translation>
    </message>
    <message>
        <source>the first-ring font name</source>
        <translation>имя шрифта первого круга</translation>
    </message>
    <message>
        <source>the emblem could not be stored as a PNG image</source>
        <translation>герб не удалось сохранить как изображение PNG</translation>
    </message>
    <message>
        <source>Line %1 of the template gives %2 the value &apos;%3&apos;, which is not %4.</source>
        <translation>Строка %1 шаблона задаёт %2 значение «%3», а это не %4.</translation>
    </message>
    <message>
        <source>0 or 1</source>
        <translation>0 или 1</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>целое число</translation>
    </message>
    <message>
        <source>a colour written #RRGGBB</source>
        <translation>цвет в виде #RRGGBB</translation>
    </message>
    <message>
        <source>a PNG image in base64</source>
        <translation>изображение PNG в base64</translation>
    </message>
    <message>
        <source>Line %1 of the template holds &apos;%2&apos; where a key=value line of the %3 section is expected.</source>
        <translation>Строка %1 шаблона содержит «%2», а в разделе %3 ожидается строка вида ключ=значение.</translation>
    </message>
    <message>
        <source>The %1 section that begins on line %2 of the template has no end line %3: the file is cut short.</source>
        <translation>У раздела %1, который начинается в строке %2 шаблона, нет строки конца %3: файл оборван.</translation>
    </message>
    <message>
        <source>the ring font name</source>
        <translation>имя шрифта кругов</translation>
    </message>
    <message>
        <source>row %1 of the ring %2 letter table (ListBox%2)</source>
        <translation>строка %1 таблицы букв круга %2 (ListBox%2)</translation>
    </message>
    <message>
        <source>The file is too large to be a template.</source>
        <translation>Файл слишком велик для шаблона.</translation>
    </message>
    <message>
        <source>U+%1 (half of a surrogate pair)</source>
        <translation>U+%1 (половина суррогатной пары)</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; is not %3</source>
        <translation>%1 «%2» — это не %3</translation>
    </message>
    <message>
        <source>Line %1 of the template gives %2 a value that holds &quot;%3&quot;, which marks a section of the file.</source>
        <translation>Строка %1 шаблона задаёт %2 значение, в котором есть «%3», а это метка раздела файла.</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>целое число от %1 до %2</translation>
    </message>
    <message>
        <source>a number of millimetres above %1 and at most %2, such as 40 or 41.5</source>
        <translation>число миллиметров больше %1 и не больше %2, например 40 или 41.5</translation>
    </message>
    <message>
        <source>a font name on one line</source>
        <translation>название шрифта в одну строку</translation>
    </message>
    <message>
        <source>one of %1</source>
        <translation>одно из: %1</translation>
    </message>
    <message>
        <source>Line %1 of the template holds an emblem of %2 x %3 pixels, too large to load: an image may take at most %4 MB.</source>
        <translation>Строка %1 шаблона содержит герб размером %2 x %3 пикселей, слишком большой для загрузки: изображение может занимать не более %4 МБ.</translation>
    </message>
    <message>
        <source>a number of square millimetres from %1 to %2, such as 0.1</source>
        <translation>число квадратных миллиметров от %1 до %2, например 0.1</translation>
    </message>
    <message>
        <source>it is not a %1 picture</source>
        <translation>это не рисунок %1</translation>
    </message>
    <message>
        <source>Line %1 of the template holds an emblem&apos;s original that cannot be read: %2</source>
        <translation>Строка %1 шаблона хранит исходный рисунок герба, который не читается: %2</translation>
    </message>
    <message>
        <source>bmp:, png:, jpeg: or svg: and the picture&apos;s bytes in base64</source>
        <translation>bmp:, png:, jpeg: или svg: и байты рисунка в base64</translation>
    </message>
    <message>
        <source>a box&apos;s width and height, a fill rule and outlines of M, L, C and Z</source>
        <translation>ширина и высота рамки, правило заливки и контуры из M, L, C и Z</translation>
    </message>
</context>
<context>
    <name>VectorWriting</name>
    <message>
        <source>The SVG file could not be made.</source>
        <translation>Файл SVG не удалось создать.</translation>
    </message>
    <message>
        <source>The PDF page would be smaller than a point.</source>
        <translation>Страница PDF была бы меньше пункта.</translation>
    </message>
    <message>
        <source>The PDF file could not be made.</source>
        <translation>Файл PDF не удалось создать.</translation>
    </message>
    <message>
        <source>The PDF page could not be given its size.</source>
        <translation>Странице PDF не удалось задать размер.</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>velmora: the window cannot open: %1. &quot;velmora render&quot; composes a seal without it (see velmora render --help).</source>
        <translation>velmora: окно не может открыться: %1. «velmora render» составляет печать и без него (см. velmora render --help).</translation>
    </message>
    <message>
        <source>its module was found neither at %1 nor at %2</source>
        <translation>его модуль не найден ни в %1, ни в %2</translation>
    </message>
    <message>
        <source>its module %1 cannot be loaded (%2)</source>
        <translation>его модуль %1 не загружается (%2)</translation>
    </message>
    <message>
        <source>%1 is not the window&apos;s module</source>
        <translation>%1 — не модуль окна</translation>
    </message>
    <message>
        <source>its module %1 belongs to version %2, not %3</source>
        <translation>его модуль %1 — от версии %2, а не %3</translation>
    </message>
</context>
<context>
    <name>WindowPanels</name>
    <message>
        <source>Размер %1 круга</source>
        <translation>Размер %1 круга</translation>
    </message>
    <message>
        <source>толщина</source>
        <translation>толщина</translation>
    </message>
    <message>
        <source>Круглая печать</source>
        <translation>Круглая печать</translation>
    </message>
    <message>
        <source>шрифт, цвет</source>
        <translation>шрифт, цвет</translation>
    </message>
    <message>
        <source>шрифт</source>
        <translation>шрифт</translation>
    </message>
    <message>
        <source>Цвет</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>создать печать</source>
        <translation>создать печать</translation>
    </message>
    <message>
        <source>зеркалить по горизонтали</source>
        <translation>зеркалить по горизонтали</translation>
    </message>
    <message>
        <source>зеркалить по вертикали</source>
        <translation>зеркалить по вертикали</translation>
    </message>
    <message>
        <source>Размыть</source>
        <translation>Размыть</translation>
    </message>
    <message>
        <source>Работа с гербом</source>
        <translation>Работа с гербом</translation>
    </message>
    <message>
        <source>загрузить герб</source>
        <translation>загрузить герб</translation>
    </message>
    <message>
        <source>Расположение х у</source>
        <translation>Расположение х у</translation>
    </message>
    <message>
        <source>Сохранить печать в BMP</source>
        <translation>Сохранить печать в BMP</translation>
    </message>
    <message>
        <source>Сохранить шаблон</source>
        <translation>Сохранить шаблон</translation>
    </message>
    <message>
        <source>Загрузить шаблон</source>
        <translation>Загрузить шаблон</translation>
    </message>
    <message>
        <source>текст центре печати</source>
        <translation>текст в центре печати</translation>
    </message>
    <message>
        <source>расположение Х У</source>
        <translation>расположение Х У</translation>
    </message>
    <message>
        <source>размер шрифта</source>
        <translation>размер шрифта</translation>
    </message>
    <message>
        <source>Текст в первом кругу</source>
        <translation>Текст в первом кругу</translation>
    </message>
    <message>
        <source>Текст во втором кругу</source>
        <translation>Текст во втором кругу</translation>
    </message>
    <message>
        <source>Текст в третьем кругу</source>
        <translation>Текст в третьем кругу</translation>
    </message>
    <message>
        <source>Текст в четвертом кругу</source>
        <translation>Текст в четвертом кругу</translation>
    </message>
    <message>
        <source>очистить</source>
        <translation>очистить</translation>
    </message>
    <message>
        <source>растояние от края</source>
        <translation>расстояние от края</translation>
    </message>
    <message>
        <source>начальный, конечный угол</source>
        <translation>начальный, конечный угол</translation>
    </message>
    <message>
        <source>текст на поле</source>
        <translation>текст на поле</translation>
    </message>
    <message>
        <source>применить</source>
        <translation>применить</translation>
    </message>
    <message>
        <source>Экспорт для производства…</source>
        <translation>Экспорт для производства…</translation>
    </message>
    <message>
        <source>Печать…</source>
        <translation>Печать…</translation>
    </message>
    <message>
        <source>сразу</source>
        <translation>сразу</translation>
    </message>
    <message>
        <source>Создавать печать заново при каждом изменении</source>
        <translation>Создавать печать заново при каждом изменении</translation>
    </message>
    <message>
        <source>по центру</source>
        <translation>по центру</translation>
    </message>
    <message>
        <source>по кругу</source>
        <translation>по кругу</translation>
    </message>
    <message>
        <source>Буквы по окружности, каждая повёрнута вдоль неё</source>
        <translation>Буквы по окружности, каждая повёрнута вдоль неё</translation>
    </message>
    <message>
        <source>Проверка</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>Найти то, что изготовитель печати вернёт: тонкие линии, мелкие буквы, буквы на линиях кругов, краску за краем</source>
        <translation>Найти то, что изготовитель печати вернёт: тонкие линии, мелкие буквы, буквы на линиях кругов, краску за краем</translation>
    </message>
    <message>
        <source>Подогнать всё</source>
        <translation>Подогнать всё</translation>
    </message>
    <message>
        <source>Линии кругов, буквы колец и тексты в центре по размерам, которые проходят проверку на диаметре печати</source>
        <translation>Линии кругов, буквы колец и тексты в центре по размерам, которые проходят проверку на диаметре печати</translation>
    </message>
    <message>
        <source>вписать</source>
        <translation>вписать</translation>
    </message>
    <message>
        <source>Самый крупный шрифт, с которым текст помещается внутри колец, по центру</source>
        <translation>Самый крупный шрифт, с которым текст помещается внутри колец, по центру</translation>
    </message>
    <message>
        <source>Буквы по кругу, самые крупные, что помещаются между кругами с зазором</source>
        <translation>Буквы по кругу, самые крупные, что помещаются между кругами с зазором</translation>
    </message>
    <message>
        <source>Буквы этого круга исправлены вручную, а расстояние, углы, шрифт или «по кругу» с тех пор изменились.
«очистить» разложит буквы заново, без исправлений.</source>
        <translation>Буквы этого круга исправлены вручную, а расстояние, углы, шрифт или «по кругу» с тех пор изменились.
«очистить» разложит буквы заново, без исправлений.</translation>
    </message>
    <message>
        <source>порог, %</source>
        <translation>порог, %</translation>
    </message>
    <message>
        <source>Точки герба темнее этой яркости становятся краской, остальные — бумагой</source>
        <translation>Точки герба темнее этой яркости становятся краской, остальные — бумагой</translation>
    </message>
    <message>
        <source>пятна, мм²</source>
        <translation>пятна, мм²</translation>
    </message>
    <message>
        <source>Пятна краски и просветы меньше этой площади в натуральную величину убираются</source>
        <translation>Пятна краски и просветы меньше этой площади в натуральную величину убираются</translation>
    </message>
    <message>
        <source>и BMP</source>
        <translation>и BMP</translation>
    </message>
    <message>
        <source>Порог и для герба из BMP; без него краской становится всё, что не белое</source>
        <translation>Порог и для герба из BMP; без него краской становится всё, что не белое</translation>
    </message>
    <message>
        <source>ширина, мм</source>
        <translation>ширина, мм</translation>
    </message>
    <message>
        <source>по точкам</source>
        <translation>по точкам</translation>
    </message>
    <message>
        <source>Ширина герба на печати производственного диаметра; высота — по пропорциям</source>
        <translation>Ширина герба на печати производственного диаметра; высота — по пропорциям</translation>
    </message>
    <message>
        <source>Герб наибольшего размера, что помещается внутри колец, по центру</source>
        <translation>Герб наибольшего размера, что помещается внутри колец, по центру</translation>
    </message>
    <message>
        <source>Векторизовать</source>
        <translation>Векторизовать</translation>
    </message>
    <message>
        <source>Обвести краску картинки контурами: в PDF и SVG герб станет векторным</source>
        <translation>Обвести краску картинки контурами: в PDF и SVG герб станет векторным</translation>
    </message>
    <message>
        <source>сглаживание</source>
        <translation>сглаживание</translation>
    </message>
    <message>
        <source>0 — все углы контура острые, 133 — все скруглены</source>
        <translation>0 — все углы контура острые, 133 — все скруглены</translation>
    </message>
</context>
<context>
    <name>velmora</name>
    <message>
        <source>a quote inside a field that does not begin with one</source>
        <translation>кавычка внутри поля, которое не начинается с кавычки</translation>
    </message>
    <message>
        <source>text after a quoted field&apos;s closing quote</source>
        <translation>текст после закрывающей кавычки поля</translation>
    </message>
    <message>
        <source>a quoted field is not closed</source>
        <translation>поле в кавычках не закрыто</translation>
    </message>
    <message>
        <source>the file has no header row naming the columns</source>
        <translation>в файле нет строки заголовка с названиями столбцов</translation>
    </message>
    <message>
        <source>column %1 of the header has no name</source>
        <translation>у столбца %1 в заголовке нет названия</translation>
    </message>
    <message>
        <source>the header names column «%1» twice</source>
        <translation>заголовок называет столбец «%1» дважды</translation>
    </message>
    <message>
        <source>%1 fields where the header names %2 columns</source>
        <translation>полей %1, а в заголовке столбцов %2</translation>
    </message>
    <message>
        <source>a «}» with no «{» before it; write «}}» for a brace</source>
        <translation>«}» без «{» перед ней; скобку пишут как «}}»</translation>
    </message>
    <message>
        <source>a «{» with no «}» after it; write «{{» for a brace</source>
        <translation>«{» без «}» после неё; скобку пишут как «{{»</translation>
    </message>
    <message>
        <source>no column is named «%1»</source>
        <translation>нет столбца «%1»</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>градусы</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>мм</translation>
    </message>
</context>
<context>
    <name>velmora::FontColorDialog</name>
    <message>
        <source>Шрифт</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Цвет:</source>
        <translation>Цвет:</translation>
    </message>
    <message>
        <source>Печать АБВ абв 123</source>
        <translation>Печать АБВ абв 123</translation>
    </message>
    <message>
        <source>Шрифт:</source>
        <translation>Шрифт:</translation>
    </message>
    <message>
        <source>Размер:</source>
        <translation>Размер:</translation>
    </message>
    <message>
        <source>обычный</source>
        <translation>обычный</translation>
    </message>
    <message>
        <source>полужирный</source>
        <translation>полужирный</translation>
    </message>
    <message>
        <source>Начертание:</source>
        <translation>Начертание:</translation>
    </message>
    <message>
        <source>как у колец</source>
        <translation>как у колец</translation>
    </message>
    <message>
        <source>Кольцо снова рисуется шрифтом колец и следует за его изменениями</source>
        <translation>Кольцо снова рисуется шрифтом колец и следует за его изменениями</translation>
    </message>
    <message>
        <source>%1 %2, утолщённый</source>
        <translation>%1 %2, утолщённый</translation>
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
        <translation>Обнаружено обновление</translation>
    </message>
    <message>
        <source>Координаты x.y</source>
        <translation>Координаты x.y</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Загрузить шаблон…</source>
        <translation>&amp;Загрузить шаблон…</translation>
    </message>
    <message>
        <source>&amp;Сохранить шаблон</source>
        <translation>&amp;Сохранить шаблон</translation>
    </message>
    <message>
        <source>Сохранить шаблон &amp;как…</source>
        <translation>Сохранить шаблон &amp;как…</translation>
    </message>
    <message>
        <source>Сохранить &amp;печать в файл…</source>
        <translation>Сохранить &amp;печать в файл…</translation>
    </message>
    <message>
        <source>&amp;Экспорт для производства…</source>
        <translation>&amp;Экспорт для производства…</translation>
    </message>
    <message>
        <source>П&amp;ечать…</source>
        <translation>П&amp;ечать…</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Правка</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Отменить</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Повторить</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;О программе</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>&amp;Отменить: %1</source>
        <translation>&amp;Отменить: %1</translation>
    </message>
    <message>
        <source>&amp;Повторить: %1</source>
        <translation>&amp;Повторить: %1</translation>
    </message>
    <message>
        <source>без имени</source>
        <translation>без имени</translation>
    </message>
    <message>
        <source>О программе Velmora</source>
        <translation>О программе Velmora</translation>
    </message>
    <message>
        <source>Velmora %1

Рисует круглые печати и штампы: круги, текст по кольцам, текст в центре, герб; сохраняет изображение и шаблон.

%2</source>
        <translation>Velmora %1

Рисует круглые печати и штампы: круги, текст по кольцам, текст в центре, герб; сохраняет изображение и шаблон.

%2</translation>
    </message>
    <message>
        <source>Про&amp;верка…</source>
        <translation>Про&amp;верка…</translation>
    </message>
    <message>
        <source>There is no seal to check yet: press &quot;создать печать&quot; first.</source>
        <translation>Проверять пока нечего: сначала нажмите «создать печать».</translation>
    </message>
    <message>
        <source>&amp;Диаметр печати…</source>
        <translation>&amp;Диаметр печати…</translation>
    </message>
    <message>
        <source>обычный</source>
        <translation>обычный</translation>
    </message>
    <message>
        <source>полужирный</source>
        <translation>полужирный</translation>
    </message>
    <message>
        <source>Свой шрифт кольца: %1, %2 пт, %3</source>
        <translation>Свой шрифт кольца: %1, %2 пт, %3</translation>
    </message>
    <message>
        <source>Как у колец: %1, %2 пт, %3</source>
        <translation>Как у колец: %1, %2 пт, %3</translation>
    </message>
    <message>
        <source>Подогнать &amp;всё</source>
        <translation>Подогнать &amp;всё</translation>
    </message>
    <message>
        <source>&amp;Новая печать…</source>
        <translation>&amp;Новая печать…</translation>
    </message>
    <message>
        <source>кольцо %1 разложено заново: правки вручную сброшены, Ctrl+Z вернёт</source>
        <translation>кольцо %1 разложено заново: правки вручную сброшены, Ctrl+Z вернёт</translation>
    </message>
    <message>
        <source>герб: %1</source>
        <translation>герб: %1</translation>
    </message>
    <message>
        <source>Овальная печать</source>
        <translation>Овальная печать</translation>
    </message>
    <message>
        <source>Штамп</source>
        <translation>Штамп</translation>
    </message>
    <message>
        <source>&amp;Новый макет</source>
        <translation>&amp;Новый макет</translation>
    </message>
    <message>
        <source>&amp;Открыть макет…</source>
        <translation>&amp;Открыть макет…</translation>
    </message>
    <message>
        <source>&amp;Сохранить макет</source>
        <translation>&amp;Сохранить макет</translation>
    </message>
    <message>
        <source>Сохранить макет &amp;как…</source>
        <translation>Сохранить макет &amp;как…</translation>
    </message>
</context>
<context>
    <name>velmora::NewSealDialog</name>
    <message>
        <source>✗ неверная контрольная цифра</source>
        <translation>✗ неверная контрольная цифра</translation>
    </message>
    <message>
        <source>Новая печать</source>
        <translation>Новая печать</translation>
    </message>
    <message>
        <source>ООО</source>
        <translation>ООО</translation>
    </message>
    <message>
        <source>АО</source>
        <translation>АО</translation>
    </message>
    <message>
        <source>ПАО</source>
        <translation>ПАО</translation>
    </message>
    <message>
        <source>ИП</source>
        <translation>ИП</translation>
    </message>
    <message>
        <source>учреждение</source>
        <translation>учреждение</translation>
    </message>
    <message>
        <source>другая</source>
        <translation>другая</translation>
    </message>
    <message>
        <source>форма словами</source>
        <translation>форма словами</translation>
    </message>
    <message>
        <source>Герб…</source>
        <translation>Герб…</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>нет</translation>
    </message>
    <message>
        <source> мм</source>
        <translation> мм</translation>
    </message>
    <message>
        <source>Цвет…</source>
        <translation>Цвет…</translation>
    </message>
    <message>
        <source>Форма:</source>
        <translation>Форма:</translation>
    </message>
    <message>
        <source>Полное название:</source>
        <translation>Полное название:</translation>
    </message>
    <message>
        <source>ИНН:</source>
        <translation>ИНН:</translation>
    </message>
    <message>
        <source>Город:</source>
        <translation>Город:</translation>
    </message>
    <message>
        <source>В центре, строка 1:</source>
        <translation>В центре, строка 1:</translation>
    </message>
    <message>
        <source>В центре, строка 2:</source>
        <translation>В центре, строка 2:</translation>
    </message>
    <message>
        <source>Герб:</source>
        <translation>Герб:</translation>
    </message>
    <message>
        <source>Диаметр:</source>
        <translation>Диаметр:</translation>
    </message>
    <message>
        <source>Вид печати</source>
        <translation>Вид печати</translation>
    </message>
    <message>
        <source>Одно кольцо</source>
        <translation>Одно кольцо</translation>
    </message>
    <message>
        <source>Два кольца</source>
        <translation>Два кольца</translation>
    </message>
    <message>
        <source>Два кольца и герб</source>
        <translation>Два кольца и герб</translation>
    </message>
    <message>
        <source>Тексты колец</source>
        <translation>Тексты колец</translation>
    </message>
    <message>
        <source>Кольцо %1:</source>
        <translation>Кольцо %1:</translation>
    </message>
    <message>
        <source>Готово</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>velmora::OvalTab</name>
    <message>
        <source>отступ</source>
        <translation>отступ</translation>
    </message>
    <message>
        <source>толщина</source>
        <translation>толщина</translation>
    </message>
    <message>
        <source>Овал %1</source>
        <translation>Овал %1</translation>
    </message>
    <message>
        <source>Отступ овала %1</source>
        <translation>Отступ овала %1</translation>
    </message>
    <message>
        <source>Толщина овала %1</source>
        <translation>Толщина овала %1</translation>
    </message>
    <message>
        <source>Цвет</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Подогнать всё</source>
        <translation>Подогнать всё</translation>
    </message>
    <message>
        <source>Буквы колец самые крупные, что помещаются между овалами и проходят проверку</source>
        <translation>Буквы колец самые крупные, что помещаются между овалами и проходят проверку</translation>
    </message>
    <message>
        <source>овальная печать</source>
        <translation>овальная печать</translation>
    </message>
    <message>
        <source>Текст по овалу %1</source>
        <translation>Текст по овалу %1</translation>
    </message>
    <message>
        <source>высота букв</source>
        <translation>высота букв</translation>
    </message>
    <message>
        <source>полужирный</source>
        <translation>полужирный</translation>
    </message>
    <message>
        <source>начальный угол</source>
        <translation>начальный угол</translation>
    </message>
    <message>
        <source>конечный угол</source>
        <translation>конечный угол</translation>
    </message>
    <message>
        <source>отступ от края</source>
        <translation>отступ от края</translation>
    </message>
    <message>
        <source>по всей дуге</source>
        <translation>по всей дуге</translation>
    </message>
    <message>
        <source>Буквы от начального до конечного угла с равными промежутками</source>
        <translation>Буквы от начального до конечного угла с равными промежутками</translation>
    </message>
    <message>
        <source>между буквами</source>
        <translation>между буквами</translation>
    </message>
    <message>
        <source>Строки в центре</source>
        <translation>Строки в центре</translation>
    </message>
    <message>
        <source>ниже центра</source>
        <translation>ниже центра</translation>
    </message>
    <message>
        <source>Строка %1</source>
        <translation>Строка %1</translation>
    </message>
    <message>
        <source>ж</source>
        <translation>ж</translation>
    </message>
    <message>
        <source>Середина прописных букв ниже центра печати; выше, когда меньше нуля</source>
        <translation>Середина прописных букв ниже центра печати; выше, когда меньше нуля</translation>
    </message>
    <message>
        <source>Работа с гербом</source>
        <translation>Работа с гербом</translation>
    </message>
    <message>
        <source>загрузить герб</source>
        <translation>загрузить герб</translation>
    </message>
    <message>
        <source>убрать</source>
        <translation>убрать</translation>
    </message>
    <message>
        <source>Убрать герб</source>
        <translation>Убрать герб</translation>
    </message>
    <message>
        <source>вписать</source>
        <translation>вписать</translation>
    </message>
    <message>
        <source>Герб наибольшего размера, что помещается внутри овалов и не заходит на строки в центре</source>
        <translation>Герб наибольшего размера, что помещается внутри овалов и не заходит на строки в центре</translation>
    </message>
    <message>
        <source>ширина</source>
        <translation>ширина</translation>
    </message>
    <message>
        <source>вправо</source>
        <translation>вправо</translation>
    </message>
    <message>
        <source>вниз</source>
        <translation>вниз</translation>
    </message>
    <message>
        <source>Ширина герба; высота — по пропорциям</source>
        <translation>Ширина герба; высота — по пропорциям</translation>
    </message>
    <message>
        <source>Ширина герба</source>
        <translation>Ширина герба</translation>
    </message>
    <message>
        <source>Середина герба правее центра печати; левее, когда меньше нуля</source>
        <translation>Середина герба правее центра печати; левее, когда меньше нуля</translation>
    </message>
    <message>
        <source>Место герба</source>
        <translation>Место герба</translation>
    </message>
    <message>
        <source>Середина герба ниже центра печати; выше, когда меньше нуля</source>
        <translation>Середина герба ниже центра печати; выше, когда меньше нуля</translation>
    </message>
    <message>
        <source>шрифт</source>
        <translation>шрифт</translation>
    </message>
</context>
<context>
    <name>velmora::ShapeTab</name>
    <message>
        <source>Размер, мм</source>
        <translation>Размер, мм</translation>
    </message>
    <message>
        <source>свой</source>
        <translation>свой</translation>
    </message>
    <message>
        <source>Размер</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Ширина</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Высота</source>
        <translation>Высота</translation>
    </message>
</context>
<context>
    <name>velmora::StampTab</name>
    <message>
        <source>слева</source>
        <translation>слева</translation>
    </message>
    <message>
        <source>по центру</source>
        <translation>по центру</translation>
    </message>
    <message>
        <source>справа</source>
        <translation>справа</translation>
    </message>
    <message>
        <source>по ширине</source>
        <translation>по ширине</translation>
    </message>
    <message>
        <source>Готовый штамп</source>
        <translation>Готовый штамп</translation>
    </message>
    <message>
        <source>свой</source>
        <translation>свой</translation>
    </message>
    <message>
        <source>Ширина</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Высота</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>одинарная</source>
        <translation>одинарная</translation>
    </message>
    <message>
        <source>двойная</source>
        <translation>двойная</translation>
    </message>
    <message>
        <source>Рамка</source>
        <translation>Рамка</translation>
    </message>
    <message>
        <source>толщина</source>
        <translation>толщина</translation>
    </message>
    <message>
        <source>скругление</source>
        <translation>скругление</translation>
    </message>
    <message>
        <source>внутренняя</source>
        <translation>внутренняя</translation>
    </message>
    <message>
        <source>зазор</source>
        <translation>зазор</translation>
    </message>
    <message>
        <source>Поля</source>
        <translation>Поля</translation>
    </message>
    <message>
        <source>поля</source>
        <translation>поля</translation>
    </message>
    <message>
        <source>равномерно</source>
        <translation>равномерно</translation>
    </message>
    <message>
        <source>с промежутком</source>
        <translation>с промежутком</translation>
    </message>
    <message>
        <source>Промежуток между строками</source>
        <translation>Промежуток между строками</translation>
    </message>
    <message>
        <source>строки</source>
        <translation>строки</translation>
    </message>
    <message>
        <source>промежуток</source>
        <translation>промежуток</translation>
    </message>
    <message>
        <source>Цвет</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>штамп</source>
        <translation>штамп</translation>
    </message>
    <message>
        <source>Строки штампа</source>
        <translation>Строки штампа</translation>
    </message>
    <message>
        <source>Текст</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Выравн.</source>
        <translation>Выравн.</translation>
    </message>
    <message>
        <source>добавить</source>
        <translation>добавить</translation>
    </message>
    <message>
        <source>удалить</source>
        <translation>удалить</translation>
    </message>
    <message>
        <source>выше</source>
        <translation>выше</translation>
    </message>
    <message>
        <source>ниже</source>
        <translation>ниже</translation>
    </message>
    <message>
        <source>Добавить строку</source>
        <translation>Добавить строку</translation>
    </message>
    <message>
        <source>Удалить строку</source>
        <translation>Удалить строку</translation>
    </message>
    <message>
        <source>Строку выше</source>
        <translation>Строку выше</translation>
    </message>
    <message>
        <source>Строку ниже</source>
        <translation>Строку ниже</translation>
    </message>
    <message>
        <source>Строка штампа</source>
        <translation>Строка штампа</translation>
    </message>
    <message>
        <source>Текст строки; «|» делит её на ячейки, «_» — линии, на которых пишут</source>
        <translation>Текст строки; «|» делит её на ячейки, «_» — линии, на которых пишут</translation>
    </message>
    <message>
        <source>текст</source>
        <translation>текст</translation>
    </message>
    <message>
        <source>высота букв</source>
        <translation>высота букв</translation>
    </message>
    <message>
        <source>полужирный</source>
        <translation>полужирный</translation>
    </message>
    <message>
        <source>выравнивание</source>
        <translation>выравнивание</translation>
    </message>
    <message>
        <source>разрядка</source>
        <translation>разрядка</translation>
    </message>
    <message>
        <source>линия под строкой</source>
        <translation>линия под строкой</translation>
    </message>
    <message>
        <source>линии между ячейками</source>
        <translation>линии между ячейками</translation>
    </message>
    <message>
        <source>толщина линий</source>
        <translation>толщина линий</translation>
    </message>
    <message>
        <source>шрифт</source>
        <translation>шрифт</translation>
    </message>
    <message>
        <source>Шрифт строки</source>
        <translation>Шрифт строки</translation>
    </message>
    <message>
        <source>Ячейки строки</source>
        <translation>Ячейки строки</translation>
    </message>
    <message>
        <source>Ширина «авто» делит поровну то, что оставили ячейки с заданной шириной</source>
        <translation>Ширина «авто» делит поровну то, что оставили ячейки с заданной шириной</translation>
    </message>
    <message>
        <source>Текст ячейки</source>
        <translation>Текст ячейки</translation>
    </message>
    <message>
        <source>левее</source>
        <translation>левее</translation>
    </message>
    <message>
        <source>правее</source>
        <translation>правее</translation>
    </message>
    <message>
        <source>Добавить ячейку</source>
        <translation>Добавить ячейку</translation>
    </message>
    <message>
        <source>Удалить ячейку</source>
        <translation>Удалить ячейку</translation>
    </message>
    <message>
        <source>Ячейку левее</source>
        <translation>Ячейку левее</translation>
    </message>
    <message>
        <source>Ячейку правее</source>
        <translation>Ячейку правее</translation>
    </message>
    <message>
        <source>авто</source>
        <translation>авто</translation>
    </message>
    <message>
        <source>Ширина ячейки</source>
        <translation>Ширина ячейки</translation>
    </message>
    <message>
        <source>Выравнивание ячейки</source>
        <translation>Выравнивание ячейки</translation>
    </message>
</context>
</TS>
