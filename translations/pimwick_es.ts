<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>Analysis</name>
    <message>
        <source>Fail</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Can not get printer DC handle</source>
        <translation>No se puede acceder a la impresora</translation>
    </message>
    <message>
        <source>Fail in Start Page</source>
        <translation>Error al empezar la página</translation>
    </message>
    <message>
        <source>Analysis Chart</source>
        <translation>Gráfico de análisis</translation>
    </message>
    <message>
        <source>Report and Analysis</source>
        <translation>Informe y análisis</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Guardar la imagen</translation>
    </message>
    <message>
        <source>Left index</source>
        <translation>Índice izq.</translation>
    </message>
    <message>
        <source>Left middle</source>
        <translation>Medio izq.</translation>
    </message>
    <message>
        <source>Left ring</source>
        <translation>Anular izq.</translation>
    </message>
    <message>
        <source>Left little</source>
        <translation>Meñique izq.</translation>
    </message>
    <message>
        <source>Right index</source>
        <translation>Índice der.</translation>
    </message>
    <message>
        <source>Right middle</source>
        <translation>Medio der.</translation>
    </message>
    <message>
        <source>Right ring</source>
        <translation>Anular der.</translation>
    </message>
    <message>
        <source>Right little</source>
        <translation>Meñique der.</translation>
    </message>
    <message>
        <source>Thumb</source>
        <translation>Pulgar</translation>
    </message>
    <message>
        <source>Space bar</source>
        <translation>Espaciadora</translation>
    </message>
    <message>
        <source>Finger            Keys   Errors    Rate</source>
        <translation>Dedo            Teclas  Errores    Tasa</translation>
    </message>
    <message>
        <source>Not on the map</source>
        <translation>Fuera del mapa</translation>
    </message>
    <message>
        <source>Weakest finger: %s, %d%% errors</source>
        <translation>Dedo más débil: %s, %d%% de errores</translation>
    </message>
    <message>
        <source>No finger made an error.</source>
        <translation>Ningún dedo se ha equivocado.</translation>
    </message>
    <message>
        <source>User: </source>
        <translation>Usuario: </translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>  Average WPM          %d</source>
        <translation>  PPM medias           %d</translation>
    </message>
    <message>
        <source>  Highest WPM          %u</source>
        <translation>  PPM máximas          %u</translation>
    </message>
    <message>
        <source>  Total Characters     %d</source>
        <translation>  Caracteres totales   %d</translation>
    </message>
    <message>
        <source>  Mistyped Characters  %d</source>
        <translation>  Caracteres erróneos  %d</translation>
    </message>
    <message>
        <source>  Accuracy             %d</source>
        <translation>  Precisión            %d</translation>
    </message>
    <message>
        <source>Detail Analysis</source>
        <translation>Análisis detallado</translation>
    </message>
    <message>
        <source>Target char.    Typed char.     Counts       Ratio</source>
        <translation>Carácter        Tecleado        Veces        Tasa</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>Note: WPM(words per minute)  is calculated on the assumption that the average word length is five-characters long.</source>
        <translation>Nota: las PPM (palabras por minuto) se calculan suponiendo que una palabra tiene de media cinco caracteres.</translation>
    </message>
    <message>
        <source>Pop up after every practice.</source>
        <translation>Mostrar tras cada práctica.</translation>
    </message>
    <message>
        <source>Back to typing class</source>
        <translation>Volver al curso</translation>
    </message>
    <message>
        <source>&amp;Chart</source>
        <translation>&amp;Gráfico</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Average WPM</source>
        <translation>PPM medias</translation>
    </message>
    <message>
        <source>Highest WPM</source>
        <translation>PPM máximas</translation>
    </message>
    <message>
        <source>Total Characters</source>
        <translation>Caracteres totales</translation>
    </message>
    <message>
        <source>Mistyped Characters</source>
        <translation>Caracteres erróneos</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Precisión</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Save Picture...</source>
        <translation>&amp;Guardar imagen...</translation>
    </message>
    <message>
        <source>Errors Analysis Chart</source>
        <translation>Gráfico de errores</translation>
    </message>
    <message>
        <source>Error Keys</source>
        <translation>Teclas con errores</translation>
    </message>
    <message>
        <source>Inaccuracy</source>
        <translation>Tasa de error</translation>
    </message>
    <message>
        <source>Can not create Bitmap</source>
        <translation>No se puede crear la imagen</translation>
    </message>
    <message>
        <source>The error rate of each key, highest first</source>
        <translation>La tasa de error de cada tecla, la más alta primero</translation>
    </message>
    <message>
        <source>%1: %2 percent wrong</source>
        <translation>%1: %2 por ciento de errores</translation>
    </message>
    <message>
        <source>Pim&apos;s practice: the keys before and after</source>
        <translation>La práctica de Pim: las teclas antes y después</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>; try &apos;pimwick --help&apos;</source>
        <translation>; pruebe &apos;pimwick --help&apos;</translation>
    </message>
    <message>
        <source>option &apos;--data-dir&apos; needs a folder</source>
        <translation>la opción &apos;--data-dir&apos; necesita una carpeta</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Usage: pimwick [OPTION]...
Pimwick, a touch-typing tutor game.

  --data-dir DIR  keep the game&apos;s files in DIR (made if missing) instead of
                  $XDG_DATA_HOME/pimwick (~/.local/share/pimwick)
  --no-sound      play no music: the synthesizer is not started
  -h, --help      show this help and exit
  --version       show the version and exit

Qt&apos;s own options, such as -platform NAME or -style NAME, work as well.
See pimwick(6) for the files the game keeps.
</source>
        <translation>Uso: pimwick [OPCIÓN]...
Pimwick, un juego para aprender mecanografía.

  --data-dir DIR  guardar los archivos del juego en DIR (se crea si falta) en vez de
                  $XDG_DATA_HOME/pimwick (~/.local/share/pimwick)
  --no-sound      jugar sin música: el sintetizador no se inicia
  -h, --help      mostrar esta ayuda y salir
  --version       mostrar la versión y salir

Las opciones propias de Qt, como -platform NOMBRE o -style NOMBRE, también valen.
Véase pimwick(6) para los archivos que guarda el juego.
</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Text Files</source>
        <translation>Archivos de texto</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>Bitmap Files</source>
        <translation>Archivos de mapa de bits</translation>
    </message>
    <message>
        <source>DIB Files</source>
        <translation>Archivos DIB</translation>
    </message>
    <message>
        <source>CSV Files</source>
        <translation>Archivos CSV</translation>
    </message>
    <message>
        <source>Keyboard Layout Map Files</source>
        <translation>Distribuciones de teclado</translation>
    </message>
    <message>
        <source>Picture Font Files</source>
        <translation>Fuentes de imágenes</translation>
    </message>
    <message>
        <source>PNG Picture</source>
        <translation>Imagen PNG</translation>
    </message>
    <message>
        <source>SVG Drawing</source>
        <translation>Dibujo SVG</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation>Negrita cursiva</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Subrayado</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>&amp;Tachado</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Efectos</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Color:</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Fuente:</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>&amp;Estilo:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Tamaño:</translation>
    </message>
    <message>
        <source>Pim, help me!</source>
        <translation>¡Pim, ayúdame!</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Pim, help me!&lt;/h1&gt;&lt;p&gt;The help document %1 was not found in the data folder.&lt;/p&gt;</source>
        <translation>&lt;h1&gt;¡Pim, ayúdame!&lt;/h1&gt;&lt;p&gt;La página de ayuda %1 no está en la carpeta de datos.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Fuentes</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>Sizes</source>
        <translation>Tamaños</translation>
    </message>
    <message>
        <source>Help document</source>
        <translation>Página de ayuda</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Touch-typing tutor game</source>
        <translation>Juego para aprender mecanografía</translation>
    </message>
    <message>
        <source>Learn to type with ten fingers in lessons, a timed challenge, text practice and a race</source>
        <translation>Aprende a escribir con diez dedos: lecciones, un desafío contra reloj, práctica con textos y una carrera</translation>
    </message>
    <message>
        <source>typing;keyboard;tutor;touch typing;</source>
        <translation>mecanografía;teclado;escribir;aprender a escribir;</translation>
    </message>
    <message>
        <source>Pimwick, a long-eared mascot, teaches touch typing: keys appear one at a time on a drawn keyboard, with a hand that shows which finger to use, and every correct key plays the next note of a melody.</source>
        <translation>Pimwick, una mascota de orejas largas, enseña mecanografía: las teclas aparecen una a una en un teclado dibujado, una mano muestra qué dedo usar y cada tecla correcta toca la nota siguiente de una melodía.</translation>
    </message>
    <message>
        <source>A typing class of 18 levels, from the home row to the whole keyboard, or a key set of your own</source>
        <translation>Un curso de 18 niveles, de la fila guía al teclado entero, o un grupo de teclas propio</translation>
    </message>
    <message>
        <source>A timed bonus challenge after an accurate lesson</source>
        <translation>Un desafío extra contra reloj tras una lección precisa</translation>
    </message>
    <message>
        <source>Text practice with built-in passages or any text file, with speed and accuracy figures</source>
        <translation>Práctica con textos incluidos o cualquier archivo de texto, con velocidad y precisión</translation>
    </message>
    <message>
        <source>A race in which Pimwick beats a rival animal by typing the word on each obstacle</source>
        <translation>Una carrera en la que Pimwick gana a otro animal escribiendo la palabra de cada obstáculo</translation>
    </message>
    <message>
        <source>Several learners, each with a practice history and an error analysis with a chart</source>
        <translation>Varios alumnos, cada uno con su historial y un análisis de errores con gráfico</translation>
    </message>
    <message>
        <source>A table of the ten best scores</source>
        <translation>Una tabla de las diez mejores puntuaciones</translation>
    </message>
    <message>
        <source>Keyboard maps, an on-screen key-map editor, picture fonts and a numeric-keypad mode for other keyboards</source>
        <translation>Distribuciones de teclado, un editor de distribuciones en pantalla, fuentes de imágenes y un modo de teclado numérico para otros teclados</translation>
    </message>
    <message>
        <source>A typing-class lesson: the key to type, the finger to use and the lives left</source>
        <translation>Una lección del curso: la tecla que escribir, el dedo que usar y las vidas que quedan</translation>
    </message>
</context>
<context>
    <name>FamilyPage</name>
    <message>
        <source>Our family&apos;s progress</source>
        <translation>El progreso de nuestra familia</translation>
    </message>
    <message>
        <source>%d games recorded</source>
        <translation>%d partidas registradas</translation>
    </message>
    <message>
        <source>No games recorded yet</source>
        <translation>Aún no hay partidas</translation>
    </message>
    <message>
        <source>Speed: best %d WPM, latest %d WPM</source>
        <translation>Velocidad: mejor %d PPM, última %d PPM</translation>
    </message>
    <message>
        <source>Accuracy: best %d %%, latest %d %%</source>
        <translation>Precisión: mejor %d %%, última %d %%</translation>
    </message>
    <message>
        <source>Weakest keys:</source>
        <translation>Teclas más débiles:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>Words per minute</source>
        <translation>Palabras por minuto</translation>
    </message>
    <message>
        <source>Accuracy (%)</source>
        <translation>Precisión (%)</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Guardar la imagen</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>The data folder %1 cannot be made: %2.</source>
        <translation>No se puede crear la carpeta de datos %1: %2.</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be entered: %2.</source>
        <translation>No se puede entrar en la carpeta de datos %1: %2.</translation>
    </message>
    <message>
        <source>a file of that name is in the way</source>
        <translation>un archivo con ese nombre lo impide</translation>
    </message>
    <message>
        <source>Pimwick is already running with the data folder %1. Only one Pimwick can use a data folder at a time.</source>
        <translation>Pimwick ya se está ejecutando con la carpeta de datos %1. Solo un Pimwick puede usar una carpeta de datos a la vez.</translation>
    </message>
    <message>
        <source>Could not copy %1 into %2. %3</source>
        <translation>No se pudo copiar %1 en %2. %3</translation>
    </message>
    <message>
        <source>Welcome to Pimwick&apos;s Razire Vadid  </source>
        <translation>Bienvenido a Razire Vadid de Pimwick  </translation>
    </message>
    <message>
        <source>Pimwick can not re-load the KMP file for the Pre-Defined keyset!  Please make sure you select a KMP file and make it as default.</source>
        <translation>¡Pimwick no puede volver a cargar el archivo KMP de los grupos de teclas predefinidos!  Elige un archivo KMP y ponlo por defecto.</translation>
    </message>
    <message>
        <source>Pimwick can not show &quot;%1&quot;: it is not a picture it can read.</source>
        <translation>Pimwick no puede mostrar «%1»: no es una imagen que sepa leer.</translation>
    </message>
    <message>
        <source>You are using a custom background.  If you want to switch back, you have to re-open this custom background file again.</source>
        <translation>Estás usando un fondo propio.  Si quieres volver a él, tendrás que abrir de nuevo ese archivo de fondo.</translation>
    </message>
    <message>
        <source>Sorry!  You can not use Picture Font with this menu selection.</source>
        <translation>¡Lo siento!  No puedes usar la fuente de imágenes con esta opción.</translation>
    </message>
    <message>
        <source>Can NOT open the Keyboard Layout Map File!</source>
        <translation>¡NO se puede abrir el archivo de distribución de teclado!</translation>
    </message>
    <message>
        <source>Tag Font</source>
        <translation>Fuente de las etiquetas</translation>
    </message>
    <message>
        <source>Font for Razire Vadid</source>
        <translation>Fuente para Razire Vadid</translation>
    </message>
    <message>
        <source>Font for Racing Game</source>
        <translation>Fuente para la carrera</translation>
    </message>
    <message>
        <source>You have clicked the CANCEL button.  The key-map you just edited will be saved to TEMP_KMP.KMP.</source>
        <translation>Has pulsado CANCELAR.  La distribución que acabas de editar se guardará en TEMP_KMP.KMP.</translation>
    </message>
    <message>
        <source>Save Keyboard Layout Map File</source>
        <translation>Guardar la distribución de teclado</translation>
    </message>
    <message>
        <source>You need to load in a valid Picture Font File before you can use this function.</source>
        <translation>Carga primero una fuente de imágenes válida para usar esta función.</translation>
    </message>
    <message>
        <source>Do you want to use the keyboard layout map file with the same filename?</source>
        <translation>¿Quieres usar la distribución de teclado con el mismo nombre de archivo?</translation>
    </message>
    <message>
        <source>The file PIMWICK.REC is damaged</source>
        <translation>El archivo PIMWICK.REC está dañado</translation>
    </message>
    <message>
        <source>PIMWICK.HLP</source>
        <extracomment>The file name of the help page in this language, shipped beside PIMWICK.HLP.</extracomment>
        <translation>PIMWICK_es.HLP</translation>
    </message>
    <message>
        <source>space</source>
        <translation>espacio</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulador</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retroceso</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>coma</translation>
    </message>
    <message>
        <source>full stop</source>
        <translation>punto</translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation>punto y coma</translation>
    </message>
    <message>
        <source>colon</source>
        <translation>dos puntos</translation>
    </message>
    <message>
        <source>slash</source>
        <translation>barra</translation>
    </message>
    <message>
        <source>backslash</source>
        <translation>barra invertida</translation>
    </message>
    <message>
        <source>apostrophe</source>
        <translation>apóstrofo</translation>
    </message>
    <message>
        <source>quotation mark</source>
        <translation>comillas</translation>
    </message>
    <message>
        <source>hyphen</source>
        <translation>guion</translation>
    </message>
    <message>
        <source>underscore</source>
        <translation>guion bajo</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>igual</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>más</translation>
    </message>
    <message>
        <source>left bracket</source>
        <translation>corchete de apertura</translation>
    </message>
    <message>
        <source>right bracket</source>
        <translation>corchete de cierre</translation>
    </message>
    <message>
        <source>left brace</source>
        <translation>llave de apertura</translation>
    </message>
    <message>
        <source>right brace</source>
        <translation>llave de cierre</translation>
    </message>
    <message>
        <source>left parenthesis</source>
        <translation>paréntesis de apertura</translation>
    </message>
    <message>
        <source>right parenthesis</source>
        <translation>paréntesis de cierre</translation>
    </message>
    <message>
        <source>less than</source>
        <translation>menor que</translation>
    </message>
    <message>
        <source>greater than</source>
        <translation>mayor que</translation>
    </message>
    <message>
        <source>exclamation mark</source>
        <translation>signo de exclamación</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>signo de interrogación</translation>
    </message>
    <message>
        <source>at sign</source>
        <translation>arroba</translation>
    </message>
    <message>
        <source>number sign</source>
        <translation>almohadilla</translation>
    </message>
    <message>
        <source>dollar</source>
        <translation>dólar</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>por ciento</translation>
    </message>
    <message>
        <source>caret</source>
        <translation>acento circunflejo</translation>
    </message>
    <message>
        <source>ampersand</source>
        <translation>ampersand</translation>
    </message>
    <message>
        <source>asterisk</source>
        <translation>asterisco</translation>
    </message>
    <message>
        <source>grave accent</source>
        <translation>acento grave</translation>
    </message>
    <message>
        <source>tilde</source>
        <translation>tilde</translation>
    </message>
    <message>
        <source>vertical bar</source>
        <translation>barra vertical</translation>
    </message>
    <message>
        <source>the left index finger</source>
        <translation>el índice izquierdo</translation>
    </message>
    <message>
        <source>the left middle finger</source>
        <translation>el dedo medio izquierdo</translation>
    </message>
    <message>
        <source>the left ring finger</source>
        <translation>el anular izquierdo</translation>
    </message>
    <message>
        <source>the left little finger</source>
        <translation>el meñique izquierdo</translation>
    </message>
    <message>
        <source>the right index finger</source>
        <translation>el índice derecho</translation>
    </message>
    <message>
        <source>the right middle finger</source>
        <translation>el dedo medio derecho</translation>
    </message>
    <message>
        <source>the right ring finger</source>
        <translation>el anular derecho</translation>
    </message>
    <message>
        <source>the right little finger</source>
        <translation>el meñique derecho</translation>
    </message>
    <message>
        <source>a thumb</source>
        <translation>un pulgar</translation>
    </message>
    <message>
        <source>capital %1</source>
        <translation>%1 mayúscula</translation>
    </message>
    <message>
        <source>Play field</source>
        <translation>Campo de juego</translation>
    </message>
    <message>
        <source>Type %1 with %2, holding Shift.</source>
        <translation>Escribe %1 con %2 manteniendo Mayús.</translation>
    </message>
    <message>
        <source>Type %1 with %2.</source>
        <translation>Escribe %1 con %2.</translation>
    </message>
    <message>
        <source>1 second left.</source>
        <translation>Queda 1 segundo.</translation>
    </message>
    <message>
        <source>%1 seconds left.</source>
        <translation>Quedan %1 segundos.</translation>
    </message>
    <message>
        <source>Score %1, %2, level %3.</source>
        <translation>%1 puntos, %2, nivel %3.</translation>
    </message>
    <message>
        <source>1 life</source>
        <translation>1 vida</translation>
    </message>
    <message>
        <source>%1 lives</source>
        <translation>%1 vidas</translation>
    </message>
    <message>
        <source>The rival has caught you.</source>
        <translation>El rival te ha alcanzado.</translation>
    </message>
    <message>
        <source>You lead; the rival is close behind.</source>
        <translation>Vas delante; el rival está muy cerca.</translation>
    </message>
    <message>
        <source>You lead; the rival is behind.</source>
        <translation>Vas delante; el rival está detrás.</translation>
    </message>
    <message>
        <source>You lead; the rival is far behind.</source>
        <translation>Vas delante; el rival está muy atrás.</translation>
    </message>
    <message>
        <source>Wrong key: %1.</source>
        <translation>Tecla equivocada: %1.</translation>
    </message>
    <message>
        <source>Wait for the next key.</source>
        <translation>Espera a la tecla siguiente.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>Key %1 of %2: %3, typed with %4, at %5, %6. Arrow keys move it, Shift with an arrow moves it further, Tab goes to the next key, Shift+Tab to the one before, Enter opens its fields, Escape is Done.</source>
        <translation>Tecla %1 de %2: %3, escrita con %4, en %5, %6. Las flechas la mueven, Mayús con una flecha la mueve más, Tab pasa a la tecla siguiente, Mayús+Tab a la anterior, Intro abre sus campos, Escape es Hecho.</translation>
    </message>
    <message>
        <source>Press PLAY to start.</source>
        <translation>Pulsa PLAY para empezar.</translation>
    </message>
    <message>
        <source>Type: %1</source>
        <translation>Escribe: %1</translation>
    </message>
    <message>
        <source>Type the word %1.</source>
        <translation>Escribe la palabra %1.</translation>
    </message>
    <message>
        <source>Paused. Press RESUME to go on.</source>
        <translation>En pausa. Pulsa RESUME para seguir.</translation>
    </message>
    <message>
        <source>Game over.</source>
        <translation>Fin del juego.</translation>
    </message>
    <message>
        <source>Press PLAY to play again.</source>
        <translation>Pulsa PLAY para jugar otra vez.</translation>
    </message>
    <message>
        <source>Lesson, level %1</source>
        <translation>Lección, nivel %1</translation>
    </message>
    <message>
        <source>Bonus challenge</source>
        <translation>Desafío extra</translation>
    </message>
    <message>
        <source>Text practice</source>
        <translation>Práctica con textos</translation>
    </message>
    <message>
        <source>Racing game, level %1</source>
        <translation>Carrera, nivel %1</translation>
    </message>
    <message>
        <source>Key-map editor</source>
        <translation>Editor de distribuciones</translation>
    </message>
    <message>
        <source>Next key</source>
        <translation>Tecla siguiente</translation>
    </message>
    <message>
        <source>PLAY</source>
        <translation>PLAY</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOP</translation>
    </message>
    <message>
        <source>Previous key</source>
        <translation>Tecla anterior</translation>
    </message>
    <message>
        <source>RESUME</source>
        <translation>RESUME</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>PAUSE</translation>
    </message>
    <message>
        <source>Pimwick can not show &quot;%1&quot;: the picture is too large (more than %2 million pixels).</source>
        <translation>Pimwick no puede mostrar «%1»: la imagen es demasiado grande (más de %2 millones de píxeles).</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Sort by this column; click again to reverse</source>
        <translation>Ordenar por esta columna; otro clic invierte el orden</translation>
    </message>
    <message>
        <source>Class History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>User :</source>
        <translation>Usuario :</translation>
    </message>
    <message>
        <source>    Date/Time</source>
        <translation>    Fecha/Hora</translation>
    </message>
    <message>
        <source>WPM  Accu.</source>
        <translation>PPM  Prec.</translation>
    </message>
    <message>
        <source>Target/Mistypes</source>
        <translation>Meta/Errores</translation>
    </message>
    <message>
        <source>Top 4 
errors</source>
        <translation>4 peores
errores</translation>
    </message>
    <message>
        <source>Practiced keys</source>
        <translation>Teclas practicadas</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Export text</source>
        <translation>&amp;Exportar texto</translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation>Exportar &amp;CSV...</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>You are using Picture Font.  The &quot;Export Text&quot; can not export the picture font information.  Do you still want to continue?</source>
        <translation>Estás usando una fuente de imágenes.  «Exportar texto» no puede exportar la fuente de imágenes.  ¿Quieres continuar de todos modos?</translation>
    </message>
    <message>
        <source>The class history could not be exported. %s</source>
        <translation>No se pudo exportar el historial. %s</translation>
    </message>
    <message>
        <source>Can NOT open the user&apos;s practice history file %s.  Please make sure it is in  the same directory as  Pimwick.</source>
        <translation>NO se puede abrir el archivo de historial %s del usuario.  Comprueba que esté en la misma carpeta que Pimwick. </translation>
    </message>
    <message>
        <source>Do you want to create a new file?</source>
        <translation>¿Quieres crear un archivo nuevo?</translation>
    </message>
    <message>
        <source>The practice history file %s is damaged. Its whole records are shown; nothing is written to it.</source>
        <translation>El archivo de historial %s está dañado. Se muestran sus registros completos; no se escribe nada en él.</translation>
    </message>
    <message>
        <source>The practice history file %s is damaged. Do you want to keep it as %s.bad and start a new file?</source>
        <translation>El archivo de historial %s está dañado. ¿Quieres guardarlo como %s.bad y empezar un archivo nuevo?</translation>
    </message>
    <message>
        <source>The practice history file %s could not be kept as %s.bad. It is left as it is and this game is not recorded.</source>
        <translation>El archivo de historial %s no se pudo guardar como %s.bad. Se deja como está y esta partida no se registra.</translation>
    </message>
    <message>
        <source>Pimwick&apos;s Razire Vadid  Training Report       Name:  %s</source>
        <translation>Razire Vadid de Pimwick  Informe de práctica       Nombre:  %s</translation>
    </message>
    <message>
        <source>Pimwick&apos;s Razire Vadid  Training Report       Name:  %s    Page: %d</source>
        <translation>Razire Vadid de Pimwick  Informe de práctica       Nombre:  %s    Página: %d</translation>
    </message>
    <message>
        <source>    Date/Time         WPM  Accu. Target/Error Top Errors  Practiced Characters</source>
        <translation>    Fecha/Hora        PPM  Prec  Meta/Error   Peores err  Caracteres practicados</translation>
    </message>
    <message>
        <source>Pimwick&apos;s Razire Vadid  Training Report       Name:  %.60s    Page: %d</source>
        <translation>Razire Vadid de Pimwick  Informe de práctica       Nombre:  %.60s    Página: %d</translation>
    </message>
    <message>
        <source>Progress History</source>
        <translation>Historial de progreso</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Not enough system resource. Can not print!</source>
        <translation>No hay recursos suficientes. ¡No se puede imprimir!</translation>
    </message>
    <message>
        <source>Class history</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Each game: date and time, words a minute, accuracy, targets and mistypes, the top four errors and the practised keys</source>
        <translation>Cada partida: fecha y hora, palabras por minuto, precisión, metas y errores, los cuatro peores errores y las teclas practicadas</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>Fail to paint bitmap in memory DC</source>
        <translation>No se pudo dibujar la imagen en memoria</translation>
    </message>
    <message>
        <source>Please enter an integer between 0 and 49.</source>
        <translation>Escribe un número entero entre 0 y 49.</translation>
    </message>
    <message>
        <source>Key-number can not be larger than the Last-key.</source>
        <translation>El número de tecla no puede ser mayor que la última tecla.</translation>
    </message>
    <message>
        <source>Edit Key Map</source>
        <translation>Editar la distribución</translation>
    </message>
    <message>
        <source>Finger to use</source>
        <translation>Dedo que se usa</translation>
    </message>
    <message>
        <source>Key No.</source>
        <translation>Tecla n.º</translation>
    </message>
    <message>
        <source>Without Shift Key</source>
        <translation>Sin Mayús</translation>
    </message>
    <message>
        <source>With Shift Key</source>
        <translation>Con Mayús</translation>
    </message>
    <message>
        <source>Last Key</source>
        <translation>Última tecla</translation>
    </message>
    <message>
        <source>Use ENTER key</source>
        <translation>Usar la tecla INTRO</translation>
    </message>
    <message>
        <source>Disable this key</source>
        <translation>Desactivar esta tecla</translation>
    </message>
    <message>
        <source>Does NOT use shift-key</source>
        <translation>NO usa Mayús</translation>
    </message>
    <message>
        <source>Use Picture Font File</source>
        <translation>Usar la fuente de imágenes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Finger %1</source>
        <translation>Dedo %1</translation>
    </message>
    <message>
        <source>The font &quot;%1&quot; cannot be kept: its name has characters outside the Western character set. Please choose another font.</source>
        <translation>La fuente «%1» no se puede guardar: su nombre tiene caracteres fuera del juego occidental. Elige otra fuente.</translation>
    </message>
    <message>
        <source>The font &quot;%1&quot; cannot be kept: its name is longer than %2 characters. Please choose another font.</source>
        <translation>La fuente «%1» no se puede guardar: su nombre tiene más de %2 caracteres. Elige otra fuente.</translation>
    </message>
    <message>
        <source>This map announces %1 keys; only the first %2 can be edited.  </source>
        <translation>Esta distribución anuncia %1 teclas; solo se pueden editar las %2 primeras.  </translation>
    </message>
    <message>
        <source>Keys %1 lie outside the keyboard area.  Their markers are shown at the nearest place inside it; a key moves only when you drag its marker.</source>
        <translation>Las teclas %1 están fuera del teclado.  Sus marcas se muestran en el lugar más cercano dentro; una tecla solo se mueve si arrastras su marca.</translation>
    </message>
    <message>
        <source>Open Keyboard Layout Map File</source>
        <translation>Abrir una distribución de teclado</translation>
    </message>
    <message>
        <source>This file does not seem to be Keyboard Layout Map file!  You are suggested to choose another file.</source>
        <translation>¡Este archivo no parece una distribución de teclado!  Conviene elegir otro archivo.</translation>
    </message>
    <message>
        <source>Can NOT open the Keyboard Layout Map File!</source>
        <translation>¡NO se puede abrir el archivo de distribución de teclado!</translation>
    </message>
    <message>
        <source>You have opened a keyboard layout map file. Do you also want to use the custom-tag to display the characters specified in the file?</source>
        <translation>Has abierto una distribución de teclado. ¿Quieres usar también las etiquetas propias para mostrar los caracteres del archivo?</translation>
    </message>
    <message>
        <source>The Keyboard Layout Map File %1 is damaged: it ends before its last key. Please choose another file.</source>
        <translation>El archivo de distribución de teclado %1 está dañado: termina antes de su última tecla. Elige otro archivo.</translation>
    </message>
    <message>
        <source>The path of this map is too long to be kept (at most %1 characters). Please move it to a shorter path.</source>
        <translation>La ruta de esta distribución es demasiado larga para guardarla (como mucho %1 caracteres). Muévela a una ruta más corta.</translation>
    </message>
    <message>
        <source>The path of this picture font is too long to be kept (at most %1 characters). Please move it to a shorter path.</source>
        <translation>La ruta de esta fuente de imágenes es demasiado larga para guardarla (como mucho %1 caracteres). Muévela a una ruta más corta.</translation>
    </message>
    <message>
        <source>The path of this picture is too long to be kept (at most %1 characters). Please move it to a shorter path.</source>
        <translation>La ruta de esta imagen es demasiado larga para guardarla (como mucho %1 caracteres). Muévela a una ruta más corta.</translation>
    </message>
</context>
<context>
    <name>LearnerOptions</name>
    <message>
        <source>The options file %s was not found. This learner starts again from the default options.</source>
        <translation>No se encontró el archivo de opciones %s. Este alumno vuelve a empezar con las opciones por defecto.</translation>
    </message>
    <message>
        <source>The options file %s is damaged. This learner starts again from the default options.</source>
        <translation>El archivo de opciones %s está dañado. Este alumno vuelve a empezar con las opciones por defecto.</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Nuevo	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Abort	Ctrl+A</source>
        <translation>&amp;Abandonar	Ctrl+A</translation>
    </message>
    <message>
        <source>Play &amp;Racing Game	Ctrl+R</source>
        <translation>Jugar a la ca&amp;rrera	Ctrl+R</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Speed</source>
        <translation>&amp;Velocidad</translation>
    </message>
    <message>
        <source>Very Slow</source>
        <translation>Muy lenta</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lenta</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>Moderada</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápida</translation>
    </message>
    <message>
        <source>Very Fast</source>
        <translation>Muy rápida</translation>
    </message>
    <message>
        <source>Adaptive</source>
        <translation>Adaptable</translation>
    </message>
    <message>
        <source>User Define...</source>
        <translation>Personalizar...</translation>
    </message>
    <message>
        <source>&amp;Key Set</source>
        <translation>&amp;Teclas</translation>
    </message>
    <message>
        <source>Predefined Key Sets</source>
        <translation>Grupos de teclas predefinidos</translation>
    </message>
    <message>
        <source>LEVEL %d</source>
        <translation>NIVEL %d</translation>
    </message>
    <message>
        <source>Numerical Key Pad</source>
        <translation>Teclado numérico</translation>
    </message>
    <message>
        <source>EXAM</source>
        <translation>EXAMEN</translation>
    </message>
    <message>
        <source>Open Text File...</source>
        <translation>Abrir archivo de texto...</translation>
    </message>
    <message>
        <source>&amp;Difficulty</source>
        <translation>&amp;Dificultad</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Principiante</translation>
    </message>
    <message>
        <source>General Player</source>
        <translation>Jugador medio</translation>
    </message>
    <message>
        <source>Skilled Player</source>
        <translation>Jugador experto</translation>
    </message>
    <message>
        <source>Show hand</source>
        <translation>Mostrar la mano</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Récords</translation>
    </message>
    <message>
        <source>List High Scores...</source>
        <translation>Ver los récords...</translation>
    </message>
    <message>
        <source>Reset...</source>
        <translation>Borrar...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Sound Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>Keyboard Layout Maps</source>
        <translation>Distribuciones de teclado</translation>
    </message>
    <message>
        <source>Load  Keyboard Layout Map...</source>
        <translation>Cargar una distribución de teclado...</translation>
    </message>
    <message>
        <source>Use as Default</source>
        <translation>Usar por defecto</translation>
    </message>
    <message>
        <source>Picture Fonts</source>
        <translation>Fuentes de imágenes</translation>
    </message>
    <message>
        <source>Use Picture Font</source>
        <translation>Usar la fuente de imágenes</translation>
    </message>
    <message>
        <source>Load Picture Font...</source>
        <translation>Cargar una fuente de imágenes...</translation>
    </message>
    <message>
        <source>Custom Backgrounds</source>
        <translation>Fondos propios</translation>
    </message>
    <message>
        <source>Load Background Bitmap...</source>
        <translation>Cargar una imagen de fondo...</translation>
    </message>
    <message>
        <source>Create Key-Map</source>
        <translation>Crear una distribución</translation>
    </message>
    <message>
        <source>Font for Razire Vadid...</source>
        <translation>Fuente para Razire Vadid...</translation>
    </message>
    <message>
        <source>Font for Racing Game...</source>
        <translation>Fuente para la carrera...</translation>
    </message>
    <message>
        <source>Use Custom Tag</source>
        <translation>Etiquetas propias</translation>
    </message>
    <message>
        <source>Choose Tag Color...</source>
        <translation>Color de las etiquetas...</translation>
    </message>
    <message>
        <source>Choose Tag Font...</source>
        <translation>Fuente de las etiquetas...</translation>
    </message>
    <message>
        <source>Restore Default Background</source>
        <translation>Restaurar el fondo por defecto</translation>
    </message>
    <message>
        <source>Restore Custom Background</source>
        <translation>Restaurar el fondo propio</translation>
    </message>
    <message>
        <source>Use Preferred Screen Size</source>
        <translation>Tamaño de pantalla preferido</translation>
    </message>
    <message>
        <source>&amp;User</source>
        <translation>&amp;Usuario</translation>
    </message>
    <message>
        <source>Select User...</source>
        <translation>Elegir usuario...</translation>
    </message>
    <message>
        <source>Add User...</source>
        <translation>Añadir usuario...</translation>
    </message>
    <message>
        <source>Delete User...</source>
        <translation>Borrar usuario...</translation>
    </message>
    <message>
        <source>View Class History...</source>
        <translation>Ver el historial...</translation>
    </message>
    <message>
        <source>View Analysis Report...</source>
        <translation>Ver el análisis...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;About Pim_wick...</source>
        <translation>&amp;Acerca de Pim_wick...</translation>
    </message>
    <message>
        <source>Pim, help me!</source>
        <translation>¡Pim, ayúdame!</translation>
    </message>
    <message>
        <source>&amp;Back to Razire Vadid	Ctrl+R</source>
        <translation>&amp;Volver a Razire Vadid	Ctrl+R</translation>
    </message>
    <message>
        <source>Start Level</source>
        <translation>Nivel inicial</translation>
    </message>
    <message>
        <source>Level %d</source>
        <translation>Nivel %d</translation>
    </message>
    <message>
        <source>Rival Keeps My Pace</source>
        <translation>El rival sigue mi ritmo</translation>
    </message>
    <message>
        <source>&amp;Pause	Ctrl+P</source>
        <translation>&amp;Pausa	Ctrl+P</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Racing game menu</source>
        <translation>Menú de la carrera</translation>
    </message>
    <message>
        <source>Typing class menu</source>
        <translation>Menú del curso de mecanografía</translation>
    </message>
    <message>
        <source>Speak the Keys</source>
        <translation>Decir las teclas</translation>
    </message>
    <message>
        <source>Pim&apos;s &amp;practice</source>
        <translation>La &amp;práctica de Pim</translation>
    </message>
    <message>
        <source>&amp;Family page...</source>
        <translation>Página de la &amp;familia...</translation>
    </message>
</context>
<context>
    <name>PimsPractice</name>
    <message>
        <source>Pim&apos;s practice is made from your own games, and there are none yet. Play a game first: Pim will watch which keys need a little more practice!</source>
        <translation>La práctica de Pim se hace con tus propias partidas, y aún no hay ninguna. Juega primero: ¡Pim verá qué teclas necesitan un poco más de práctica!</translation>
    </message>
    <message>
        <source>Well done! Pim found no weak keys in your recent games. Keep playing, and Pim&apos;s practice will pick the keys that give you trouble.</source>
        <translation>¡Muy bien! Pim no ha encontrado teclas débiles en tus últimas partidas. Sigue jugando y la práctica de Pim elegirá las teclas que te cuestan.</translation>
    </message>
    <message>
        <source>Pim&apos;s practice for %s: these keys come most often, the weakest first. Good luck!</source>
        <translation>La práctica de Pim para %s: estas teclas salen más a menudo, la más débil primero. ¡Buena suerte!</translation>
    </message>
    <message>
        <source>Pim&apos;s practice    before    after</source>
        <translation>Práctica de Pim   antes     después</translation>
    </message>
</context>
<context>
    <name>PlayField</name>
    <message>
        <source>Learner: %s</source>
        <translation>Alumno: %s</translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>Hello, are you ready to check out Pimwick&apos;s home?</source>
        <translation>Hola, ¿listo para visitar la casa de Pimwick?</translation>
    </message>
    <message>
        <source>Click to visit</source>
        <translation>Haz clic para visitar</translation>
    </message>
    <message>
        <source>    Please click here to visit Pimwick&apos;s home.    </source>
        <translation>    Haz clic para visitar a Pimwick.    </translation>
    </message>
    <message>
        <source>No web browser could be started to show Pimwick&apos;s home page.</source>
        <translation>No se pudo abrir ningún navegador para mostrar la página de Pimwick.</translation>
    </message>
    <message>
        <source>READY</source>
        <translation>PREPARADOS</translation>
    </message>
    <message>
        <source>SET</source>
        <translation>LISTOS</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>YA</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>FIN DEL JUEGO</translation>
    </message>
    <message>
        <source>TRY AGAIN</source>
        <translation>OTRA VEZ</translation>
    </message>
    <message>
        <source>Practice Makes Perfect</source>
        <translation>La práctica hace al maestro</translation>
    </message>
    <message>
        <source>Enter the first character to start.  Type as fast as you can!</source>
        <translation>Escribe el primer carácter para empezar.  ¡Escribe tan rápido como puedas!</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Precisión</translation>
    </message>
    <message>
        <source>The text file %1 cannot be used: line %2 holds %3.</source>
        <translation>El archivo de texto %1 no se puede usar: la línea %2 contiene %3.</translation>
    </message>
    <message>
        <source>bytes that are not UTF-8 text</source>
        <translation>bytes que no son texto UTF-8</translation>
    </message>
    <message>
        <source>the character U+%1, which is not in the Windows-1252 character set</source>
        <translation>el carácter U+%1, que no está en el juego de caracteres Windows-1252</translation>
    </message>
    <message>
        <source>a NUL byte</source>
        <translation>un byte NUL</translation>
    </message>
    <message>
        <source>the control byte 0x%1</source>
        <translation>el byte de control 0x%1</translation>
    </message>
    <message>
        <source>The text file %1 is empty.</source>
        <translation>El archivo de texto %1 está vacío.</translation>
    </message>
    <message>
        <source>%1 is not a text file: it is not a regular file.</source>
        <translation>%1 no es un archivo de texto: no es un archivo normal.</translation>
    </message>
    <message>
        <source>The text file %1 is too large: at most 16 MB can be opened.</source>
        <translation>El archivo de texto %1 es demasiado grande: como mucho se abren 16 MB.</translation>
    </message>
    <message>
        <source>Words/Minute</source>
        <translation>Palabras/min</translation>
    </message>
    <message>
        <source>Highest  WPM</source>
        <translation>PPM máx.</translation>
    </message>
    <message>
        <source>You are using Picture Font.  If the text file you are going to use contains keys without corresponding Picture Font characters, these keys will be displayed as blank.</source>
        <translation>Estás usando una fuente de imágenes.  Si el archivo de texto tiene teclas sin carácter en la fuente de imágenes, se verán en blanco.</translation>
    </message>
    <message>
        <source>Sorry! The function is not designed to be used with picture font.</source>
        <translation>¡Lo siento! Esta función no está pensada para la fuente de imágenes.</translation>
    </message>
</context>
<context>
    <name>Racing</name>
    <message>
        <source>Good! Keep going!</source>
        <translation>¡Bien! ¡Sigue así!</translation>
    </message>
    <message>
        <source>Very good! You have done a great job!</source>
        <translation>¡Muy bien! ¡Lo has hecho genial!</translation>
    </message>
    <message>
        <source>Excellent! Can you do better?!</source>
        <translation>¡Excelente! ¿¡Puedes hacerlo mejor!?</translation>
    </message>
    <message>
        <source>Incredible! See how far can you go!</source>
        <translation>¡Increíble! ¡A ver hasta dónde llegas!</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>%1 was not found.</source>
        <translation>No se encontró %1.</translation>
    </message>
    <message>
        <source>Access to %1 was denied.</source>
        <translation>Se denegó el acceso a %1.</translation>
    </message>
    <message>
        <source>There was not enough space on the disk for %1.</source>
        <translation>No había espacio suficiente en el disco para %1.</translation>
    </message>
    <message>
        <source>%1 is a folder, a device or a pipe, not a file.</source>
        <translation>%1 es una carpeta, un dispositivo o una tubería, no un archivo.</translation>
    </message>
    <message>
        <source>An unexpected error occurred while accessing %1.</source>
        <translation>Se produjo un error inesperado al acceder a %1.</translation>
    </message>
    <message>
        <source>%1 could not be read when the program started, so it is not saved over. Your changes last until the program ends.</source>
        <translation>%1 no se pudo leer al iniciar el programa, así que no se sobrescribe. Tus cambios duran hasta que se cierre el programa.</translation>
    </message>
</context>
<context>
    <name>Scores</name>
    <message>
        <source>Highscores</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>Your Name:</source>
        <translation>Tu nombre:</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Reset Highscores List</source>
        <translation>Borrar los récords</translation>
    </message>
    <message>
        <source>You are about to delete all the highscores.  </source>
        <translation>Vas a borrar todos los récords.  </translation>
    </message>
    <message>
        <source>Are you sure you want to do this?</source>
        <translation>¿Seguro que quieres hacerlo?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Ptos.</translation>
    </message>
    <message>
        <source>L</source>
        <translation>N</translation>
    </message>
    <message>
        <source>W/M</source>
        <translation>P/M</translation>
    </message>
    <message>
        <source>A</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>K</source>
        <translation>T</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>%1. %2, score %3, level %4, %5 words a minute, accuracy %6 percent, %7, %8</source>
        <translation>%1. %2, %3 puntos, nivel %4, %5 palabras por minuto, precisión %6 por ciento, %7, %8</translation>
    </message>
    <message>
        <source>no name</source>
        <translation>sin nombre</translation>
    </message>
    <message>
        <source>predefined keys</source>
        <translation>teclas predefinidas</translation>
    </message>
    <message>
        <source>user keys</source>
        <translation>teclas propias</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>Can not find the Midi device dirver!</source>
        <translation>¡No se encuentra el controlador del dispositivo MIDI!</translation>
    </message>
    <message>
        <source>The specified device identifier is out of range.</source>
        <translation>El identificador de dispositivo indicado está fuera de rango.</translation>
    </message>
    <message>
        <source>The specified resource is already allocated.</source>
        <translation>El recurso indicado ya está ocupado.</translation>
    </message>
    <message>
        <source>The system is unable to allocate or lock memory.</source>
        <translation>El sistema no puede reservar ni bloquear memoria.</translation>
    </message>
    <message>
        <source>The specified pointer or structure is invalid.</source>
        <translation>El puntero o la estructura indicados no son válidos.</translation>
    </message>
    <message>
        <source>No MIDI port was found. This error occurs only when the mapper is opened.</source>
        <translation>No se encontró ningún puerto MIDI. Este error solo ocurre al abrir el asignador.</translation>
    </message>
</context>
<context>
    <name>Typing</name>
    <message>
        <source>The hand-drawing only suggests which finger to use. The relative positions among fingers are not suggested.</source>
        <translation>La mano dibujada solo indica qué dedo usar. No muestra la posición de los dedos entre sí.</translation>
    </message>
    <message>
        <source>I see !</source>
        <translation>¡Entendido!</translation>
    </message>
    <message>
        <source>The key set is empty. Please enter at least one character to practise; the previous key set stays.</source>
        <translation>El grupo de teclas está vacío. Escribe al menos un carácter para practicar; se queda el grupo anterior.</translation>
    </message>
    <message>
        <source>User Defined Keyset</source>
        <translation>Grupo de teclas propio</translation>
    </message>
    <message>
        <source>Please enter the characters you want to practice.</source>
        <translation>Escribe los caracteres que quieres practicar.</translation>
    </message>
    <message>
        <source> include ENTER key</source>
        <translation> con la tecla INTRO</translation>
    </message>
    <message>
        <source>User Defined Speed</source>
        <translation>Velocidad propia</translation>
    </message>
    <message>
        <source>Please move the tab to your desired time interval between two key events</source>
        <translation>Mueve el control al intervalo que quieras entre dos teclas</translation>
    </message>
    <message>
        <source>second(s)</source>
        <translation>segundo(s)</translation>
    </message>
    <message>
        <source>Characters to practise</source>
        <translation>Caracteres para practicar</translation>
    </message>
    <message>
        <source>Time between two keys</source>
        <translation>Tiempo entre dos teclas</translation>
    </message>
    <message>
        <source>Seconds between two keys</source>
        <translation>Segundos entre dos teclas</translation>
    </message>
    <message>
        <source>About the Hand Drawing</source>
        <translation>Acerca de la mano dibujada</translation>
    </message>
</context>
<context>
    <name>Users</name>
    <message>
        <source>Delete a user</source>
        <translation>Borrar un usuario</translation>
    </message>
    <message>
        <source>Also delete the user&apos;s record &amp;file</source>
        <translation>Borrar también el &amp;archivo del usuario</translation>
    </message>
    <message>
        <source>&amp;Delete It</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Select the user :</source>
        <translation>&amp;Elegir el usuario :</translation>
    </message>
    <message>
        <source>&amp;Enter the password :</source>
        <translation>Escribir la &amp;contraseña :</translation>
    </message>
    <message>
        <source>Become a new user</source>
        <translation>Usuario nuevo</translation>
    </message>
    <message>
        <source>Please enter your name and password.</source>
        <translation>Escribe tu nombre y tu contraseña.</translation>
    </message>
    <message>
        <source>Your &amp;name:</source>
        <translation>Tu &amp;nombre:</translation>
    </message>
    <message>
        <source>Enter up to 8 characters as the password to access your personal practice record:</source>
        <translation>Escribe hasta 8 caracteres como contraseña de tu historial personal:</translation>
    </message>
    <message>
        <source>Your &amp;Password:</source>
        <translation>Tu &amp;contraseña:</translation>
    </message>
    <message>
        <source>Please enter up to 8 characters as the filename of your record file:(example: Pimwick for Pimwick.usr)</source>
        <translation>Escribe hasta 8 caracteres como nombre de tu archivo:(ejemplo: Pimwick para Pimwick.usr)</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Select User</source>
        <translation>Elegir usuario</translation>
    </message>
    <message>
        <source>Please select a user from the list-box. Your progress will be recorded to the corresponding user history file.   If you can not find your name here, you have to add your name to the user-list by clicking on the menu item &lt;User/Add User&gt;.</source>
        <translation>Elige un usuario de la lista. Tu progreso se guardará en su archivo de historial.   Si no encuentras tu nombre, añádelo a la lista con el menú &lt;Usuario/Añadir usuario&gt;.</translation>
    </message>
    <message>
        <source>User&apos;s &amp;Name</source>
        <translation>&amp;Nombre del usuario</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation>&amp;Contraseña</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;Add New User</source>
        <translation>&amp;Añadir usuario nuevo</translation>
    </message>
    <message>
        <source>Can NOT open the file USERS.REC. A new USERS.REC will be created.</source>
        <translation>NO se puede abrir el archivo USERS.REC. Se creará un USERS.REC nuevo.</translation>
    </message>
    <message>
        <source>The password you entered is not correct!</source>
        <translation>¡La contraseña escrita no es correcta!</translation>
    </message>
    <message>
        <source>No valid user name is selected!  Please select it again.</source>
        <translation>¡No hay un nombre de usuario válido elegido!  Elígelo otra vez.</translation>
    </message>
    <message>
        <source>The user name you just entered has been used already. Please enter another one.</source>
        <translation>Ese nombre de usuario ya existe. Escribe otro.</translation>
    </message>
    <message>
        <source>The filename you just entered has been used already.  Please enter another one.</source>
        <translation>Ese nombre de archivo ya existe.  Escribe otro.</translation>
    </message>
    <message>
        <source>All fields must be filled</source>
        <translation>Hay que rellenar todos los campos</translation>
    </message>
    <message>
        <source>Please Enter A New User Name</source>
        <translation>Escribe un nombre de usuario nuevo</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Escribe como mucho %1 caracteres.</translation>
    </message>
    <message>
        <source>Please enter a plain file name: 1 to 8 characters, without \, / or : or control characters, not beginning with a dot.</source>
        <translation>Escribe un nombre de archivo sencillo: de 1 a 8 caracteres, sin \, / ni : ni caracteres de control, sin empezar por un punto.</translation>
    </message>
    <message>
        <source>A user name can not hold control characters. Please enter another one.</source>
        <translation>Un nombre de usuario no puede tener caracteres de control. Escribe otro.</translation>
    </message>
    <message>
        <source>The file USERS.REC is damaged and could not be kept as USERS.REC.bad. It is left as it is.</source>
        <translation>El archivo USERS.REC está dañado y no se pudo guardar como USERS.REC.bad. Se deja como está.</translation>
    </message>
    <message>
        <source>The record file name %s of this user is not a plain file name in this folder. It is not used.</source>
        <translation>El nombre de archivo %s de este usuario no es un nombre sencillo de esta carpeta. No se usa.</translation>
    </message>
    <message>
        <source>The password could not be stored. Please try again.</source>
        <translation>No se pudo guardar la contraseña. Inténtalo otra vez.</translation>
    </message>
    <message>
        <source>The password library could not be started. Pimwick will end.</source>
        <translation>No se pudo iniciar la biblioteca de contraseñas. Pimwick se cerrará.</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Usuarios</translation>
    </message>
    <message>
        <source>File name of your record</source>
        <translation>Nombre de tu archivo</translation>
    </message>
    <message>
        <source>Up to 8 characters, for example Pimwick for Pimwick.usr</source>
        <translation>Hasta 8 caracteres, por ejemplo Pimwick para Pimwick.usr</translation>
    </message>
    <message>
        <source>The file USERS.REC is damaged. Do you want to keep it as USERS.REC.bad and start a new list of users?</source>
        <translation>El archivo USERS.REC está dañado. ¿Quieres guardarlo como USERS.REC.bad y empezar una lista de usuarios nueva?</translation>
    </message>
    <message>
        <source>The file USERS.REC is too large to be a list of users (over 16 MiB). It is left as it is.</source>
        <translation>El archivo USERS.REC es demasiado grande para ser una lista de usuarios (más de 16 MiB). Se deja como está.</translation>
    </message>
</context>
</TS>
