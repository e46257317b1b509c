/*
 * Holds the wording of the review criteria as a constant table and brings the stored criterion
 * rows into line with it. Each table entry pairs a criterion number with a description and the
 * message that goes with it. One function lends the table out for reading. The other walks it
 * inside a single transaction, decodes both texts and runs one prepared update per entry, then
 * commits and returns a total. The two share nothing but the table, which is fixed at compile
 * time, so neither has to be called before the other.
 */
#include "catalogue/TextosCriterios.h"

#include <QString>

#include "platform/db/Constantes.h"
#include "platform/db/Database.h"

namespace zqv::catalogo {

namespace {

// Kept exactly as written, odd spacing included: the delivered database holds the same bytes, so a
// load over an untouched database finds nothing to rewrite.
constexpr TextoCriterio kTextos[] = {
    {7,
     "Verificar que se capturó el RFC  y que este corresponde a la nomenclatura correcta para personas "
     "físicas o morales.",
     "En el apartado de Datos de Registro, reportar el RFC correcto."},
    {9,
     "Verificar que se registre correctamente la Clave Única de Registro de Población (CURP) del "
     "representante legal del establecimiento o persona física obligada ( deberá estar integrada "
     "por 18 caracteres).",
     "Especificar la CURP del representante legal, verificar que la nomenclatura sea correcta."},
    {10,
     "Verificar que se registre la dirección del establecimiento (calle, #, estado y municipio) "
     "y que sea congruente con el componente del NRA de estado y municipio",
     "Verificar que la entidad federativa y/o municipio reportados donde se ubica el establecimiento, "
     "sean correctos."},
    {11, "Verificar que se reporten los números telefónicos del establecimiento. Validar la lada.",
     "Especificar en Datos de Registro, un número telefónico para oír o recibir notificaciones."},
    {12,
     "Verificar que la fecha de inicio de operación registrada, no sea posterior al período de reporte "
     "de la ZQV.",
     "MENSAJE INTERNO: Verificar en Datos de Registro, la fecha de inicio de operación del establecimiento, "
     "ésta debe ser anterior al período de reporte de la ZQV."},
    {15,
     "Verificar que son correctos los datos de Núm. de empleados y obreros en planta, La suma de "
     "empleados administrativos y obrero debe ser un valor entero mayor a cero",
     "Reportar en Datos de Registro, el número de empleados administrativos y/u obreros, ya que "
     "fueron registrados con un valor de cero."},
    {16,
     "Verificar las horas y semanas de trabajo en planta. Las horas de trabajo al día de lunes a "
     "viernes debe ser diferente de cero  IGUAL O MENOR A 52.15 SEMANAS.",
     "En Datos de Registro, verificar las horas y semanas de trabajo en planta, cuando el establecimiento "
     "no haya tenido  actividades, reportarlo en el apartado de observaciones y aclaraciones."},
    {21, "¿El diagrama de proceso tiene al  menos una flecha que indican el flujo del proceso?",
     "En la Sección 1.1 Operación y funcionamiento, indicar el sentido del proceso mediante el uso "
     "de flechas, en los diagramas: X y Y."},
    {23,
     "Los puntos de transferencias, son las siguientes etapas: Todas aquellas donde se tiene el "
     "símbolo de generación de residuos peligrosos y almacenamiento de residuos peligrosos con símbolo "
     "de transferencias de residuos peligrosos.",
     "Verificar los diagramas de flujo, que los símbolos de generación y/o transferencias de RP "
     "correspondan a los movimientos de RP realizados, manifestados en la tabla 4.1."},
    {24, "Verificar que exista el reporte del diagrama servicios auxiliares y servicios generales.",
     "Reportar en el apartado 1.1 el diagrama de servicios auxiliares, que incluya servicios administrativos "
     "o servicios generales, sólo en caso de aplicar."},
    {27,
     "Verificar que si se registra en la Tabla Resumen el uso de agua, al menos debe existir un "
     "bloque con un símbolo de emisión o transferencia de aguas residuales.",
     "Reportar en el diagrama de proceso de la Sección 1.1, la correspondencia de entrada de agua "
     "y la descarga de agua residual, ya sea como emisión (a cuerpos de agua) o transferencia "
     "(alcantarillado)."},
    {30,
     "Los puntos del diagrama con el símbolo de insumo, deben aparecer registrados en la Tabla 1.2 "
     "y están relacionados con al menos una materia prima o sustancia química.",
     "En la Tabla 1.2 Insumos, se deberán de reportar los insumos que forman parte de los productos "
     "y subproductos, así como aquellas sustancias químicas utilizadas en las instalaciones. Verificar "
     "puntos de consumo: x, y y z."},
    {31,
     "Verificar que la Tabla 1.2 no se encuentren vacía, cuando se haya reportado diagrama de flujo "
     "y debe contener al menos un registro.",
     "Reportar en la Tabla 1.2, los insumos en proceso productivo y en servicios auxiliares y en "
     "las diferentes instalaciones de la planta."},
    {32,
     "Verificar que se registren productos, sin excepción alguna los establecimientos considerados "
     "de jurisdicción federal en materia de atmósfera. Excepción de subsectores en Tabla 1.3: LT, "
     "LU, LV, LW, LX, MO, M6, M1",
     "Reportar en la Tabla 1.3, los productos y subproductos que fabrica el establecimiento."},
    {34,
     "En la Tabla 1.2 no se deben de registrar los consumos de agua. El consumo de agua se reportara "
     "en la Tabla 3.1. Excepción: 5M, 5T, 5V, 5I, 5H, QV, MB.",
     "Reportar en la Tabla 1.2 el consumo de agua, sólo si forma parte del producto final de la "
     "empresa, de lo contrario deberá de ser reportado en la Tabla 3.1."},
    {35,
     "En la Tabla 1.2 no se deben de registrar los consumos de combustibles. El consumo de combustibles "
     "se reportara en la Tabla 1.4.1. Excepción: 10, 67, 5G, LQ, MH, MI, M9, N4, N8, 9G, 9Q, 55, "
     "56, 57, N2, N3.",
     "Reportar en la Tabla 1.2 el consumo de los combustibles, sólo si forma parte del producto "
     "final de la empresa, de lo contrario deberá de ser reportado en la Tabla 1.4.1"},
    {37,
     "En la tabla 1.2, verificar que se reporte NA, ND en el número CAS (Chemical Abstract Service), "
     "para insumos registrados solo por su nombre comercial.",
     "Reportar en la tabla 1.2, el No. CAS para los insumos registrados  por nombre el químico (siempre "
     "que se trate de sustancias puras)."},
    {38, "Verificar que para cada insumo se reporte el estado físico.",
     "Reportar en la Tabla 1.2, el estado físico para todos los insumos."},
    {39,
     "Verificar que para cada insumo se reporte la forma de almacenamiento de  manera correcta en "
     "base al estado físico.",
     "Reportar en la Tabla 1.2, la forma de almacenamiento de todos los insumos, sí elige la opción "
     "\"otra forma\" (OF) la descripción debe ser clara."},
    {44,
     "Verificar que para cada producto o subproducto se reporte Forma de Almacenamiento de manera "
     "correcta en base al estado físico",
     "Reportar para cada producto o subproducto de la Tabla 1.3 la forma de almacenamiento."},
    {45,
     "Si el producto es energía, verificar que se registre como forma de almacenamiento \"no aplica "
     "(NA)\" en la opción \"otra forma (OF)\". Excepto subsectores: AD,LS,RW.",
     "En la Tabla 1.3 se reporta como producto energía eléctrica, reportar para este producto como "
     "forma de almacenamiento la opción \"OF\""},
    {46,
     "Verificar que para cada producto o subproducto registrado en la Tabla 1.3 se reporte Capacidad "
     "de producción instalada. Cuando se registren valores de cero mandar mensaje.",
     "En la Tabla 1.3 se reporta al menos un producto con una capacidad de producción instalada "
     "igual a cero, verificar que sea correcto el dato."},
    {47,
     "Verificar que para cada producto o subproducto registrado en la Tabla 1.3 se reporte la producción "
     "anual. Cuando se registren valores de cero mandar mensaje.",
     "Verificar en la Tabla 1.3, que la  producción anual de los productos: \"nombre de productos\" "
     "sea correcta, ya que se reporta un valor igual a cero."},
    {48, "La capacidad de producción instalada debe ser >=Producción Anual.",
     "Revisar en la Tabla 1.3, los datos de las cantidades de producción anual para los productos: "
     "a y b, ya que se reportan cantidades anuales producidas mayores a las capacidades de producción "
     "anual instaladas; si la producción anual ha aumentado y se rebasa la capacidad autorizada "
     "en la licencia No.___, deberá actualizarla."},
    {49,
     "Verificar que si se reporta consumo de combustible en el diagrama de operación (Tabla resumen), "
     "deberá reportarse en la Tabla 1.4.1. y viceversa.",
     "Verificar la correspondencia del reporte de consumo de los combustibles en la tabla 1.4.1 "
     "y el diagrama de operación; representar en el diagrama los símbolos de consumo de combustibles "
     "y en la tabla 1.4.1 el tipo y volumen correspondientes."},
    {50,
     "Se reportan los mismos tipos de combustibles en las Tablas 1.4.1 y 2.1.1. Comparar la información "
     "de las tablas y homologar unidades. El total de consumo de combustible de la Tabla 2.1.1 debe "
     "ser de entre el 90% al 100% del total de la Tabla 1.4.1",
     "Verificar el consumo de combustible: X y Y, por equipo en la Tabla 2.1.1 y el totalizado anual "
     "en la Tabla 1.4.1 ya que la suma de consumos por equipos representa un X% y Y% del totalizado "
     "anual respectivamente."},
    {52,
     "Verificar que los tipos de combustibles reportados en la Tabla 2.1.1, correspondan con los "
     "reportados en la Tabla 1.4.1.",
     "Indicar en cuáles etapas del proceso se consumen los combustibles A y B, ya que fueron declarados "
     "en la Tabla 1.4.1 pero no se reportan los consumos por equipo en la tabla 2.1.1"},
    {53,
     "En la tabla 1.4.2, verificar que se reporte el consumo de energía eléctrica con un valor mayor "
     "a cero.",
     "Reportar en la Tabla 1.4.2, la cantidad de energía eléctrica consumida."},
    {55,
     "En la Tabla 2.1.1, verificar para cada equipo que el tiempo de operación no sea mayor al tiempo "
     "de operación reportado por la empresa ni mayor a 8784 h/año",
     "Verificar en la Tabla 2.1.1, el tiempo de operación anual reportado para los equipos, maquinarias "
     "o actividades: X."},
    {57, "Verificar que se reporte, la capacidad de todos los equipos registrados en la Tabla 2.1.1.",
     "Reportar en la Tabla 2.1.1, la capacidad de diseño y operación de los equipos registrados."},
    {60,
     "Verificar que se especifique el tipo de quemador para todos los equipos de combustión manifestados "
     "en la Tabla 2.1.1.",
     "Especificar  en la Tabla 2.1.1, el tipo de quemador para todos los equipos de combustión"},
    {61,
     "Verificar la congruencia de los puntos de emisión y de generación, reportaros en el Diagrama "
     "de Proceso de la Sección 1.1 con los reportados en las Tabla 2.1.1 y 2.1.2.",
     "Verifique que se reporten los puntos de generación y de emisión: x,y,x, en las tablas 2.1.1 "
     "y/o 2.1.2 según corresponda."},
    {62,
     "Verificar la congruencia entre los puntos de consumo de combustible del Diagrama con los puntos "
     "de generación de contaminantes a la atmósfera de la Tabla 2.1.1.",
     "Reportar en la Tabla 2.1.1 los puntos: 1, 2, 3, declarados en el diagrama con consumo de combustible."},
    {63,
     "Considerar los puntos del diagrama donde se indica el símbolo de consumo de combustible, deben "
     "aparecer registrados en la Sección 2.1.1, siempre y cuando se trate de equipo, maquina o actividad.",
     "Reportar en la Tabla 2.1.1, los puntos de consumo de combustible que se declararon previamente "
     "en el Diagrama de Operación y Funcionamiento de la Sección I, en puntos 1, 2, 3 …"},
    {64,
     "Verificar si en el diagrama existen las actividades de \"caseta de pintura\" ó \"x\", cuarto "
     "de pintura\", deben estar manifestadas en la Tabla 2.1.1 como punto de generación de emisiones.",
     "Reportar en la Tabla 2.1.1, la etapa de proceso X que corresponde a la caseta de pintura o "
     "cabina de pintura declarada en el diagrama de flujo, ya que se omite el reporte de este punto "
     "de generación de emisiones."},
    {65,
     "En el diagrama de flujo aparecen bloques con el nombre de fundición, sin embargo no reportan "
     "los equipos que conforman el proceso de fundición en la Tabla 2.1.1.",
     "En el diagrama de flujo de proceso, se identifican etapas que corresponden a Fundición: X, "
     "sin embargo en la Tabla 2.1.1 se reporta una clave que no corresponde con el proceso de fundición, "
     "verificar la información."},
    {66,
     "Cuando las horas de operación y capacidad del equipo se reportan en cero, verificar que no "
     "haya consumo de combustible, sólo en esos casos es correcta la información de la Tabla 2.1.1.",
     "Reportar en la Tabla 2.1.1 las horas de operación y/o capacidad del equipo (s): Z, ya que "
     "existe un dato de consumo de  combustible relacionado con éste equipo."},
    {67,
     "Verificar en la Tabla 2.1.1, que los equipos de combustión que reportan horario de operación "
     "mayor  a cero, reporten combustible",
     "El establecimiento reporta para el equipo X, Y horas de operación, reportar el consumo de "
     "combustible."},
    {68,
     "Para equipos de combustión, verificar que la cantidad de consumo de combustible de la Tabla "
     "2.1.1 sea correcta. Referencia de aplicación de criterio: el consumo reportado debe ser menor "
     "que el estimado teórico de lo contrario manda mensaje para que el particular revise información.",
     "Asegurarse que los consumo de combustibles son correctos, para los  equipos X."},
    {69,
     "No registrar equipos de control en Tabla 2.1.1: ciclón, colector, colector de polvos, filtro, "
     "precipitador electrostático, precipitador de partículas, cámara de sedimentación, lavador "
     "húmedo",
     "En la tabla 2.1.1 sólo debe reportarse el punto de generación de la emisión."},
    {71,
     "En la tabla 2.1.2, verificar que los valores de las alturas 1 y 2 sea mayores a cero y que "
     "la altura 1 sea > o = a la altura2",
     "Verificar las alturas de los puntos de emisión xxxx,xxxx,xxxxx de la Tabla 2.1.2, ya que la "
     "altura 1 medida desde el nivel de suelo es menor a la altura 2 medida desde la última perturbación. "
     "En su caso deberá justificar este hecho en la Sección de Aclaraciones y Observaciones."},
    {72,
     "En la tabla 2.1.2, verificar que el diámetro Interior o diámetro equivalente de la chimenea "
     "o ducto, está dentro del intervalo de 0.1 a 10 metros. Se exceptúan los subsectores CA: 67, "
     "5G, LQ, 11, AD, LS, 73",
     "Verificar en la Tabla 2.1.2, el diámetro interior o diámetro equivalente de la chimenea o "
     "ducto. Reporte las unidades en metros."},
    {73,
     "En la tabla 2.1.2, verificar que los datos de velocidad de flujo de gases para todas las chimeneas "
     "o ductos, sean mayor que 0 m/s y menor que 60m/s. Excepción: equipos con clave 028, 029, 121, "
     "316,  317 que son menores a 0.53 GJ/h o menores que 15 cc,  y todos aquellos que usen combustible "
     "gaseoso de cualquier capacidad.",
     "Verificar en la Tabla 2.1.2, la velocidad de flujo de gases para todas las chimeneas o ductos "
     "de descarga, para puntos: X. Verificar en la Tabla 2.1.2, la velocidad de flujo de gases y "
     "la congruencia con las unidades de reporte, para puntos: X."},
    {74,
     "En la tabla 2.1.2, verificar que se registre  la temperatura de salida de gases. Excepción: "
     "equipos con clave 028, 029, 121, 316,  317 que son menores a 0.53 GJ/h o menores que 15 cc, "
     " y todos aquellos que usen combustible gaseoso de cualquier capacidad.",
     "Registrar en la Tabla 2.1.2, la temperatura de salida de gases, para puntos: X."},
    {75,
     "Para los puntos de generación de emisiones verificar en la Tabla 2.1.2: diámetro interior "
     "(0.1 a 10), velocidad de flujo(0 a 60), y que se reporte la temperatura.  I. Éste criterio "
     "sólo se está ejecutando la revisión de la temperatura para incineradores (0 a 250)clave equipo: "
     "161, 162, 032, 163, 154, 164. II. Excepción de éste criterio: equipos con clave 028, 029, "
     "121, 316,  317 que son menores a 0.53 GJ/h o menores que 15 cc,  y todos aquellos que usen "
     "combustible gaseoso de cualquier capacidad.",
     "Verificar en la Tabla 2.1.2 , la temperatura para los puntos de emisión 1, 2, 3… declarados, "
     "realizar las modificaciones que sean necesarias."},
    {76,
     "Verificar en la Tabla 2.1.2, la congruencia entre los puntos de emisión y los  reportados "
     "en la Tabla Resumen.",
     "Reportar en la Tabla 2.1.2 las características de las chimeneas o ductos correspondientes "
     "a los puntos de emisión, los cuales se declararon en el Diagrama."},
    {81,
     "Verificar si es correcto el Gasto volumétrico a condiciones normales de presión,  temperatura "
     "y base seca, que se reporta en la Tabla 2.2, considerar el valor con un +- 10%. Excepción: "
     "equipos con clave 028, 029, 121, 316,  317 que son menores a 0.53 GJ/h o menores que 15 cc, "
     " y todos aquellos que usen combustible gaseoso de cualquier capacidad.",
     "El cálculo del gasto volumétrico reportado para los puntos: 1, 2, 3, 4, es inconsistente, "
     "de acuerdo a los cálculos teóricos. En caso de ratificar sus datos, incluir la memoria de "
     "cálculo y/o los estudios del monitoreo, escaneados en formato pdf."},
    {82,
     "En la Tabla 2.2, verificar que sea diferente la concentración reportada en los monitoreos, "
     "cuando se reportan dos equipos con capacidades diferentes.",
     "Revisar que en la Tabla 2.2, no se incluyan valores idénticos para dos equipos. Se recomienda "
     "incluir escaneado el reporte de resultados de los monitoreos realizados."},
    {83,
     "Verificar que la eficiencia reportada en la tabla 2.2, corresponda a la especificada para "
     "el tipo de equipo de control declarado.",
     "Verificar en la Tabla 2.2, que la eficiencia reportada corresponda a la especificada para "
     "el tipo de equipo de control declarado."},
    {84,
     "Verificar a partir de la Tabla Resumen, la Tabla 2.1.1 y la Tabla 2.1.2, que  se reporten "
     "en la Tabla 2.2 todos los equipos que generadores de contaminantes atmosféricos sujetos a "
     "alguna NOM.",
     "Reportar en la Tabla 2.2. los puntos de generación relacionados: 1,2,3… de Tabla 2.1.2 ya "
     "que pueden ser equipos normados  (Referencia: NOM-XXX-KAMBIROT-XXXX, respectivamente o en "
     "caso de condiciones particulares indicarlo en observaciones)."},
    {85,
     "Verificar que en la Tabla 2.2 se reportan todos los parámetros sujetos a medición de acuerdo "
     "a lo establecido en la Norma Oficial Mexicana (NOM) correspondiente al equipo, capacidad o "
     "actividad declarada y zona geográfica. La clave de equipo 130 se cambia de norma  debe ser "
     "043, sólo cuando sea las claves ambientales 6W,6X,6Y,6Z,70,71,72,NB,NC,QW les aplicará la "
     "NOM 097.  VERIFICAR La caseta de pintura debe quedar abierta al cumplimiento de alguna norma. "
     "Excepción caso especial de sectores 67 y 5G que tienen equipos con clave 130.",
     "Reportar en la Tabla 2.2, los parámetros A, B y C (Referencia: NOM-XXX-KAMBIROT-XXXX, respectivamente "
     "o en caso de condiciones particulares indicarlo en observaciones)."},
    {86,
     "Revisar en la Tabla 2.2, que se reporten los valores de los límites máximos permisibles conforme "
     "lo establece la norma correspondiente, de acuerdo a las características de los equipos o actividades "
     "reportadas.",
     "En la tabla 2.2, revisar los valores máximos permisibles reportados, ya que no corresponden "
     "con la norma aplicable (NOM); en caso de tener condiciones particulares manifestarlo en el "
     "apartado de observaciones."},
    {87,
     "Verificar que las unidades de los parámetros normados correspondan a lo establecido en la "
     "Norma Oficial Mexicana (NOM) aplicable.",
     "Revisar en la tabla 2.2  los valores de los LMP en las unidades establecidas en las normas "
     "correspondientes o en caso de condiciones particulares indicarlo en observaciones."},
    {89, "Verificar el cumplimiento de los LMP de los monitoreos realizados.",
     "En la Tabla 2.2, considerando el promedio del monitoreo, realizar las acciones necesarias "
     "en lo que corresponde a  emisiones de contaminantes en los puntos: 1, 2, 3, …. (Norma(s) de "
     "referencia: NOM-XXX-KAMBIROT-XXX según corresponda o en caso de condiciones particulares indicarlo "
     "en observaciones)."},
    {90,
     "Verificar en la Tabla 2.2 que el valor promedio reportado del parámetro normado, corresponda "
     "al promedio aritmético de los monitoreos reportado, Los parámetros reportados no deben tener "
     "un valor igual a cero.",
     "Revisar en la Tabla 2.2 el promedio de los monitoreos para los puntos de emisión: X (con el "
     "parámetro X) y Y (con el parámetro Y), ya que al verificar el valor promedio que reporta el "
     "establecimiento, es inconsistente."},
    {94,
     "Para cada parámetro en la Tabla 2.2 que presenta equipo de control, verificar que corresponda "
     "a los parámetros a controlar para los cuales son empleados este tipo de equipos.",
     "En la Tabla 2.2. se manifiesta un equipo de control para el punto 1, sin embargo este equipo "
     "no controla las emisiones del contaminante A, revisar la información reportada y realizar "
     "las correcciones necesarias o aclaraciones correspondientes."},
    {95, "Las emisiones de dioxinas y furanos en general deben ser menores a 1 gramo/año de emisión.",
     "Verificar en la Tabla 2.3, la emisión anual de dioxinas y/o furanos, considere la estimación "
     "a partir del dato de concentración de los análisis realizados o verifique que sean correctos "
     "sus cálculos de estimación de emisiones."},
    {96,
     "Verificar en la Tabla 2.3, que la estimación de emisiones de contaminantes normados se debe "
     "hacer a través de medición directa, si es así, verificar el dato. Considerar una diferencia "
     "de ± 25%. Excepción: Humo, SO2.",
     "Se recomienda que verifique sus cálculos de estimación de emisión anual de los contaminantes, "
     "de los equipos, considerando los datos de la sección II."},
    {97, "En caso de que el método de estimación sea diferente a medición directa.",
     "La (s) emisión (es) del (los) siguiente(s) contaminante(s): Nox,  PST,  etc, deberá de realizarse "
     "a partir de los resultados obtenidos de la medición directa y reportarlos en la Tabla 2.3."},
    {98,
     "En la Tabla 2.3, verificar todos los contaminantes que se hayan estimado con factores de emisión, "
     " Rango de diferencia ± 50%.",
     "Se recomienda revisar la  emisión anual de los contaminantes en los puntos X(A,B), estimados "
     "por factores de emisión (puede tomar como referencia Factores de Emisión IPCC y/o AP-42)."},
    {99,
     "Verificar que se reporten emisiones anuales para cada punto de emisión, de acuerdo al tipo "
     "del combustible usado  y/o a la normatividad aplicable, en la Tabla 2.3 o Tabla 5.2.",
     "Se identificó que no se reportan las emisiones anuales para los contaminantes y las sustancias "
     "ZOLP, deberá de reportar las emisiones de contaminantes inherentes al consumo y tipo de combustible "
     "en la Tabla 2.3."},
    {100,
     "Verificar en la Tabla 2.3 que la cantidad de emisión anual sea diferente a los valores de "
     "concentración de los parámetros normados que son reportados en la Tabla 2.2, indicados en "
     "la celda de valor promedio.",
     "Revisar los valores de emisión anual reportados en la Tabla 2.3 , ya que se detecta que al "
     "menos en un caso son iguales numéricamente al valor valor de concentración promedio reportado "
     "en la Tabla 2.2; deberá de realizar las conversiones necesarias."},
    {101,
     "Verificar que los puntos de emisión reportados en la Tabla 2.3, coincidan con los registrados "
     "en el diagrama de proceso de la Sección I, debe existir al menos el un registro de un contaminante "
     "en la Tabla 2.3",
     "Reportar en la Tabla 2.3 las emisiones anuales de los puntos de emisión, ya que se omitió "
     "el dato."},
    {104,
     "Verificar que la Tabla 3.1 contiene información si el establecimiento está obligado (si es "
     "fuente fija de competencia federal en materia de atmósfera y/o descarga aguas residuales a "
     "cuerpos o bienes nacionales \"emisiones\")",
     "Reportar en la Tabla 3.1 el aprovechamiento de agua anual."},
    {110,
     "Cuando el aprovechamiento de agua sea subterránea o superficial debe de existir dato en Número "
     "de título de concesión o asignación en la Tabla 3.1.",
     "Reportar en la Tabla 3.1 el número de título de concesión o asignación que le otorgó la CONAGUA, "
     "para el aprovechamiento de agua."},
    {111,
     "Sólo para establecimientos de jurisdicción federal. Verificar que  se reporta información "
     "de emisiones o transferencia de aguas residuales.",
     "Reportar en la Tabla 3.2.1. la descarga al alcantarillado (transferencia)."},
    {116,
     "Si se realiza dentro del establecimiento, algún tratamiento de las descargas de agua residual, "
     "en la Tabla 3.2.1, verificar que la celda contiene información diferente a cero.",
     "Reportar en la Tabla 3.2.1, el tipo de tratamiento aplicado al agua residual dentro del "
     "establecimiento. "
     "En el caso de no contar con tratamiento seleccionar la opción No aplica."},
    {123,
     "Cuando en la Tabla 3.2.1 se reporta una descarga como emisión, verificar que la celda contenga "
     "el nombre del cuerpo receptor o bien nacional. El dato capturado debe tener una longitud de "
     "cadena mínima.",
     "Reportar en la Tabla 3.2.1, el nombre del cuerpo receptor de agua o bien nacional donde se "
     "descarga la emisión."},
    {125,
     "La suma de los volúmenes de las descargas reportadas como emisión en la Tabla 3.2.3, debe "
     "ser igual al volumen de descarga a aguas nacionales (requerimiento 3.2.2), una vez unificadas "
     "las unidades.",
     "Verificar en la Tabla 3.2.2, que el volumen total anual de descargas de aguas residuales en "
     "cuerpos receptores que sean aguas o bienes nacionales sea correcto, éste se solicita en unidades "
     "de m3, mientras que el  reporte del volumen de cada una de las descargas manifestadas en la "
     "Tabla 3.2.3 debe estar expresado en unidades de L/año."},
    {127,
     "Verificar que en la Tabla 3.2.3, que se reporten todos los parámetros aplicables a la descarga "
     "de agua, de acuerdo a: Emisión NOM-001-KAMBIROT-1996.",
     "Reportar en la Tabla 3.2.3, los parámetros faltantes en la(s) sig. descarga(s): XX, de acuerdo "
     "a la  NOM-001- KAMBIROT-1996. En caso de estar exento de medición de los mismos,  deberá de "
     "manifestarlo en el apartado de Observaciones."},
    {128,
     "Verificar que en la Tabla 3.2.3 que se reporte el dato de emisión anual para cada contaminante "
     "y validarlo.",
     "Reportar en la Tabla 3.2.3, los valores correctos de emisión y/o transferencia. Compruebe "
     "que el valor corresponda al producto del volumen de la descarga por la concentración del parámetro; "
     "descarga X (A, B, C)."},
    {131,
     "Verificar que el volumen de cada una de las descargas reportadas en la Tabla 3.2.3 sea diferente "
     "de cero.",
     "Reportar el volumen de cada una de las descargas manifestadas en la Tabla 3.2.3"},
    {132,
     "Identificar el tipo de descarga en 3.2.1 y revisar para cada descarga en 3.2.3 que exista "
     "el reporte de al menos 1 contaminante, con su respectiva concentración, emisión por descarga "
     "y emisión total anual.",
     "Reportar en la Tabla 3.2.3 el volumen de la descarga y los parámetros incluidos para las descargas "
     "reportadas como emisión, además reportar las cantidades de concentración de los parámetros, "
     "en caso de estar exento de medición de los mismos,  deberá de manifestarlo en el apartado "
     "de Observaciones. Además asegurarse de reportar las cantidades de emisión anual de sustancias "
     "ZOLP que puedan estar presentes."},
    {133,
     "Verifique que la Tabla 3.2.3  que la emisión total anual de cada parámetro, corresponda a "
     "la suma de las emisiones de cada una de las descargas consideradas Emisión.",
     "Verificar en la Tabla 3.2.3, que los valores de emisión anual total sean correctos, para ello "
     "considerar que la emisión total anual de cada parámetro, corresponda a la suma de las emisiones "
     "de cada una de las descargas y que las unidades sean correctas."},
    {134,
     "Verificar el cumplimiento de cada parámetro con los LMP  de concentración, establecidos en "
     "las normas oficiales mexicanas.",
     "Se recomienda revisar y aclarar en lo que corresponde a la concentración promedio de los parámetros "
     "en la descarga: X (A,B,C) reportados en la Tabla 3.2.3 (Referencia: NOM-001-KAMBIROT-1996 "
     " y/o NOM-002 KAMBIROT-1996), Si su establecimiento tiene condiciones particulares de descarga "
     "hacer la aclaración. Realizar las acciones necesarias para dar cumplimiento."},
    {137,
     "Verificar que en el diagrama (Sección 1.1) se reporte la generación de residuos peligrosos "
     "cuando se presenta información en la Tabla 4.1.",
     "Verificar la congruencia de generación de residuos peligrosos reportados en el diagrama de "
     "proceso de la Sección 1.1, con la generación de residuos registrados en la Tabla 4.1."},
    {144,
     "Verificar que se reporte  para todos los Residuos Peligrosos,  la ubicación (domicilio, municipio, "
     "estado y país) de la empresa prestadora de servicios para manejo de residuos peligrosos.",
     "Reportar en la Tabla 4.1, para los Residuos Peligrosos,  la ubicación (domicilio, municipio, "
     "estado y país) de la empresa prestadora de servicios para manejo de residuos peligrosos."},
    {147,
     "Verificar en la Tabla 4.1 que alguno de los campos de Nombre o Número de Registro como Generador "
     "(NRG), contenga datos.",
     "En la tabla 4.1, reportar el Nombre o  Número de Registro como Generador de residuos peligrosos."},
    {149,
     "Identificar  en la tabla 4.1, a los residuos con la Clave  \"O\" (Otros residuos peligrosos, "
     "especifique) y emitir comentario referido.   Claves: O, O1, O4, B3, L7 SO4.",
     "Revisar en la Tabla 4.1, que la clave de identificación para los Residuos Peligrosos X, Y "
     "y Z, se realice conforme al listado 4.9a y 4.9b (conforme a la NOM-052-KAMBIROT-2005 o el "
     "art 31 de la Ley General para la prevención y gestión integral de residuos) de la ZQV, la "
     "opción de \"Otros residuos peligrosos\" sólo aplica cuando no existe clave de identificación "
     "definida en la Norma o en la Ley; realizar los cambios en caso de ser necesario."},
    {150,
     "Identificar en la tabla 4.1, a los residuos con la clave \"O\" u \"O4\" (Otros residuos peligrosos, "
     "especifique) en caso de que hagan referencia de que se trata de aceites, emitir el comentario.",
     "En la Tabla 4.1, es posible que el(los) residuo(s) peligroso(s): X, le corresponda la Clave "
     "RPM/01: Aceites lubricantes usados o SO2: Residuos sólidos de mantenimiento automotriz, que "
     "se encuentra en el catálogo de residuos 4.9b, realizar las correcciones necesarias en caso "
     "de aplicar."},
    {155, "Verificar que se reporten los Residuos Peligrosos registrados en la Tabla 4.1.",
     "Reportar en la Tabla 4.2, los Residuos Peligrosos registrados en la Tabla 4.1."},
    {156,
     "Para cada residuo indicado en la sección de almacenamiento (Tabla 4.2), la cantidad de almacenamiento "
     "debe ser igual o mayor a la cantidad de generación de residuos peligrosos (Tabla 4.1). Siempre "
     "y cuando el mismo residuo se reporte para ambas tablas.",
     "Verificar la correspondencia entre la cantidad almacenada  de los residuos peligrosos de la "
     "Tabla 4.2:  A,B,C y la cantidad de generación que se reporta en la Tabla 4.1."},
    {158,
     "En la tabla 4.2, verificar si el tiempo de almacenamiento de alguno de los residuos excede "
     "los 183 días deben estar llenos los campos de Número de Oficio y fecha de expedición de la "
     "prórroga.",
     "De acuerdo a lo establecido en el Artículo 84 del Reglamento de La Ley General para la Prevención "
     "y Gestión Integral de los Residuos, se deberán almacenar los residuos peligrosos dentro de "
     "la empresa por un periodo máximo de 6 meses (183 días), por lo cual deberá de justificar en "
     "la Sección de Observaciones y Aclaraciones el periodo reportado de XX días para los residuos "
     "a y b reportados en la Tabla 4.2., ya que no indica los datos del oficio de  prórroga emitido "
     "por la KAMBIROT."},
    {161,
     "La sección de manejo de la Tabla 4.3 es obligatorias para empresas de manejo de Residuos Peligrosos "
     "y es aplicables para los generadores de RP sólo en el caso de que traten sus propios residuos. "
     "Clave ambiental : LT, LU, LV,LW, LX, LY, M6, M1, BB, 2Y.",
     "Reportar la Sección 4.3 de la ZQV ya que el establecimiento realiza actividades de manejo "
     "de residuos peligrosos."},
    {166,
     "Verificar que en la Tabla 5.2, Tabla 2.3 o Tabla 3.2.3, se reporten las sustancias ZOLP que "
     "genera el subsector correspondiente conforme al Anexo Matriz de impactos ambientales.",
     "Las siguientes sustancias ZOLP podrían ser emitidas durante el proceso productivo o en sus "
     "instalaciones, verificar y reportar la información según corresponda, emisión al aire: A, "
     "B, C, D emisión al agua: A, B, C, D y emisión al suelo: A,B,C"},
    {167,
     "Verificar en la Tabla 5.1 cuando la clave de modalidad indicada corresponde a compuesto puro "
     " (MP), entonces el porciento en peso de la sustancia debe ser igual 100%.",
     "Verificar en la Tabla 5.1, que el % en peso de sustancias ZOLP reportadas sea correcto: ya "
     "que se identifican sustancias puras y el % en peso es inconsistente."},
    {168,
     "Verificar en la Tabla 5.1 que para cada insumo/producto que contiene mas de una Sustancia "
     "ZOLP, la suma de los porcentajes, no sea mayor a 100%.",
     "Verificar en la Tabla 5.1, para un insumo y/o producto que contiene más de una sustancia sujeta "
     "a reporte para el ZOLP, que la suma de sus porcentajes en peso sea correcta: no igual a cero, "
     "ni mayor a 100."},
    {169,
     "Verificar que las unidades reportadas para el uso de cada sustancia ZOLP en la Tabla 1.2 Vs "
     "5.1 y 1.3 Vs 5.1 sean iguales entre sí y correspondan a unidades de masa, en caso contrario "
     "enviar mensaje recomendación.",
     "En base a la composición de los insumos y productos, revise que en la Tabla 5.1 se registren "
     "las sustancias ZOLP o el contenido de éstas cuando aplique."},
    {170,
     "Verificar que el nombre del insumo (Tabla 1.2)sea igual al Nombre del material que contiene "
     "la sustancia (Tabla 5.1), si es igual verificar si es correcta la cantidad de la sustancia "
     "ZOLP reportada en la Tabla 5.1. En caso de que no corresponda con el nombre valida",
     "Revisar la cantidad de la(s) sustancia(s) ZOLP contenidas en: X, reportada en la Tabla 5.1; "
     "tener en cuenta en los cálculos el total de insumo del material que es o contiene la Sustancia "
     "ZOLP y el % en peso de la sustancia ZOLP contenida."},
    {171,
     "En la Tabla 5.1  sólo se reportan el CO2 y el NO2 en el apartado de sustancias producidas, "
     "si el material que contiene la sustancia corresponde a un producto que previamente fue reportado "
     "en la Tabla 1.3.",
     "En la tabla 5.1 no se deben de reportar las cantidades de CO2 y/o NO2, cuando estos forman "
     "parte de los gases de combustión que resultaron de la quema combustibles."},
    {176,
     "En caso de factores de emisión, verificar que se indiquen las referencias (fuente), el año "
     "y el valor de factor utilizado.",
     "Reportar en la Tabla 5.2, la referencia de los factores de emisión completa, indicando la "
     "fuente (nombre del documento y número de tabla), año y valor del factor utilizado."},
    {178,
     "Verificar que en la tabla 5.2, se reporte el nombre, número de autorización y domicilio de "
     "la empresa prestadora de servicios donde fueron transferidos los Residuos Peligrosos y aguas "
     "residuales que contienen Sustancias ZOLP.",
     "Reportar en la tabla 5.2, el nombre, número de autorización y Domicilio, Estado y País  de "
     "la empresa prestadora de servicios donde fueron transferidos los Residuos Peligrosos y aguas "
     "residuales que contienen sustancias ZOLP. En el caso de transferencia al alcantarillado, deberá "
     "reportar el nombre del organismo que emite el permiso de descarga y su número de autorización."},
    {179,
     "Verificar que en la Tabla 5.2, se reporte la modalidad de manejo de los Residuos Peligrosos "
     "y aguas residuales que contienen sustancias ZOLP.",
     "Reportar en la tabla 5.2,  la modalidad de manejo de los Residuos Peligrosos y aguas residuales "
     "que contienen sustancias ZOLP."},
    {180,
     "Verificar que no haya duplicidad del registro  de cantidades iguales para un contaminante: "
     "Emisión al suelo (5.2) vs Transferencia a cualquier modalidad (5.2)",
     "En la tabla 5.2, revisar la información de emisión al suelo y transferencias de los contaminantes: "
     "X, ya que se reporta la misma cantidad, esto significa que existe una emisión directa al suelo "
     "y también una transferencia en el residuo peligroso."},
    {182,
     "Verificar que la suma de emisiones y/o transferencias de una sustancia ZOLP (cantidades reportadas "
     "en la Sección5.2) sea menor a la suma de las  cantidades reportadas el la Tabla 5.1 en uso, "
     "si no hay datos en la 5.1 en usos, comparar con el apartado de  producción.",
     "Verificar las cantidades de emisión y transferencia de sustancias ZOLP, ya que podrían ser "
     "inconsistentes pues son mayores al uso y/o producción de la misma."},
    {184,
     "Verificar que los datos de emisiones no rebasen la cantidad máxima de contaminante que se "
     "tiene establecido por tipo de combustible, para el resto de los contaminantes comparar con "
     "los rangos del Anexo de emisiones internacional, NPRI, TRI y ZOLP.",
     "Internacional Agua: X. Aire: Y. Suelo: Z. NPRI Agua: A. Aire: B. Suelo: C. TRI Agua: I. Aire: "
     "J. Suelo: K."},
    {186,
     "Verificar que en la Tabla 5.2 se reporten las sustancias ZOLP contenidas en los residuos peligrosos "
     "(Tabla 4.1), siempre y cuando se encuentran listados en el anexo de Residuos que contienen "
     "sustancias ZOLP.",
     "Reportar en la Tabla 5.2 las sustancias ZOLP contenidas en algún residuo peligroso."},
    {188,
     "Verificar si en la Tabla 4.1 existe un residuo que se encuentre en los listados de residuos "
     "4.9a, 4.9b y 4.9c, si es así deberá de comparar  la cantidad de residuo peligroso generado "
     "con el anexo, si la cantidad generada es igual o mayor al establecido en el anexo entonces "
     "manda mensaje, ya que podría contener sustancias ZOLP. Se realizan precargas automáticas  "
     "de los residuos que podrían contener sustancias ZOLP en la Tabla 5.2.",
     "Reportar en la Tabla 5.2 las sustancias ZOLP presentes en los residuos peligrosos: X (A,B,C), "
     "siempre y cuando aplique el reporte de los mismos."},
    {189,
     "Verificar que la cantidad de emisión al suelo de una Sustancia ZOLP, no sea igual a la cantidad "
     "de transferencia registrada en la Tabla 5.3. Un derrame al suelo se reportará como una emisión. "
     "Si el establecimiento extrae el suelo contaminado para enviarlo para su destino final, entonces "
     "se considera como una transferencia el reporte de la sustancia ZOLP contenida en el residuo.",
     "Revisar en la Tabla 5.3 la información de emisión al suelo y transferencias de los contaminantes, "
     "ya que se reporta la misma cantidad. Realizar las correcciones o aclaraciones necesarias."},
    {192,
     "Verificar que en la Tabla 5.3 se reporte el nombre y número de autorización y domicilio de "
     "la empresa prestadora de servicios donde fueron transferidos los Residuos Peligrosos y aguas "
     "residuales que contienen Sustancias ZOLP.",
     "Reportar en la Tabla 5.3, el nombre y/o número de autorización y/o domicilio de la empresa "
     "prestadora de servicios donde fueron transferidos los Residuos Peligrosos y aguas residuales "
     "que contienen sustancias ZOLP."},
    {194, "Si la Tabla 5.3 contiene datos mandar el aviso correspondiente.",
     "Las emisiones que se reportan en la Tabla 5.3, deberán corresponder a aquellas que se generan "
     "como consecuencia de accidentes, contingencias, fugas, derrames, inicio de operaciones o paros "
     "programados."},
    {195,
     "La Tabla 5.4.1 se reporta cuando el establecimiento llevó a cabo actividades de prevención "
     "de la contaminación de las Sustancias ZOLP, por lo que podría estar vacía.",
     "Se detecta que el establecimiento usa, produce, emite o transfiere sustancias ZOLP; por lo "
     "tanto deberá reportar en la Tabla 5.4.1, las actividades de prevención de la contaminación "
     "de sustancias ZOLP."},
    {200,
     "Si la empresa es del sector metalúrgico, y en el diagrama tiene la palabra \"fundici\" acompañado "
     "de las palabras claves(anexo 21), deben estar reportados en la tabla 2.1.1.",
     "Se han detectado las siguientes etapas del proceso: (1,2,3) correspondientes a la etapa de "
     "Fundición, sin embargo estas no se encuentran reportadas en la sección 2.1.1, se deberán reportar "
     "desagregando todos los equipos y/o actividades a la etapa de proceso de fundición."},
    {201,
     "En la Tabla 2.1.1, si cumple criterio 200 y si el equipo reportado esta marcado con la clave "
     "326 (Otros) mandar comentario.",
     "En el diagrama de flujo del proceso, se identifican etapas del proceso que corresponden a "
     "fundición en puntos: X, Y, en caso de aplicar verificar que en la Tabla 2.1.1 se reportan "
     "la maquinaria o equipos que intervienen en esta etapa del proceso."},
    {202,
     "verificar que los parámetro normados de la tabla 2.2 también estén registrados en la tabla "
     "2.3.",
     "Reportar en la Tabla 2.3, las emisiones anuales de los contaminantes en los puntos:  1,2,3..., "
     "los cuales fueron monitoreados."},
    {203,
     "En la Tabla 2.1, cada punto de generación debe tener un valor de horas anuales de funcionamiento "
     "menor o igual a las horas de operación del establecimiento (manifestadas en el apartado de "
     "datos de registro).",
     "En la tabla 2.1, el establecimiento reporta para el equipo X, horas de operación al año mayores "
     "a las horas de operación de la planta manifestado en la Tabla de Datos de registro (requerimiento "
     "14), verificar la información del equipo."},
    {204,
     "En la Tabla 5.1, los registros con clave de la modalidad diferente a MP el porciento en peso "
     "de la sustancia debe ser mayor que 0 y menor que 100%.",
     "Verificar en la Tabla 5.1, que el % en peso de sustancias ZOLP reportadas sea correcto: solo "
     "si se reporta un compuesto puro el  porciento debe ser 100."},
    {205,
     "Verificar que el nombre del producto y subproductos (Tabla 1.3) corresponda con el Nombre "
     "del material que contiene la sustancia (Tabla 5.1), revisar si es correcta la cantidad de "
     "la sustancia ZOLP reportada en la Tabla 5.1.",
     "Revisar la cantidad de la(s) sustancia(s) ZOLP contenidas en: X, reportada en la Tabla 5.1, "
     "ya que al verificar los cálculos éstos no corresponden con la producción del material que "
     "contiene la sustancia ZOLP y el % en peso de la sustancia ZOLP."},
    {206,
     "Verificar que en la tabla 3.2.3, se reporten todos los parámetros aplicables a la descarga "
     "de agua, de acuerdo a: Transferencia NOM-002-KAMBIROT-1996.",
     "Reportar en la Tabla 3.2.3, los parámetros faltantes en la(s) siguiente (s) descarga(s):  "
     " XX, de acuerdo a la  NOM-002- KAMBIROT-1996. En caso de estar exento de medición de los mismos, "
     " deberá de manifestarlo en el apartado de Observaciones."},
    {207,
     "Identificar el tipo de descarga transferencia en 3.2.1 y revisar para cada descarga en 3.2.3 "
     "que exista el reporte de al menos 1 contaminante, con su respectiva concentración, emisión "
     "por descarga.",
     "Reportar en la Tabla 3.2.3 el volumen de la descarga y los parámetros incluidos en la norma "
     "NOM-002 para las descargas 1, 2, 3, reportadas como transferencias, además deberá de reportar "
     "las cantidades de concentración de los parámetros, en caso de estar exento de medición de "
     "los mismos,  deberá de manifestarlo en el apartado de Observaciones. Además asegurarse de "
     "reportar las cantidades de transferencia anual de sustancias ZOLP que puedan estar presentes."},
    {208,
     "Para los puntos de generación de emisiones de la Tabla 2.1.1, verificar el registro de los "
     "siguientes datos en la Tabla 2.1.2: diámetro interior (o equivalente) m, velocidad de flujo "
     "de gases m/s, gasto volumétrico m3/min y temperatura, además deben ser consistentes con la "
     "unidad requerida, y no deben de estar reportados en cero. Excepción: equipos con clave 028, "
     "029, 121, 316,  317 que son menores a 0.53 GJ/h o menores que 15 cc,  y todos aquellos que "
     "usen combustible gaseoso de cualquier capacidad.",
     "Reportar en la Tabla 2.1.2 ,el diámetro interior equivalente, la velocidad de gases, gasto "
     "volumétrico y temperatura para los puntos de emisión 1, 2, 3… declarados."},
    {209,
     "Los combustibles manifestados en la Tabla 2.1.1 deben de coincidir con los combustibles de "
     "la Tabla 1.4.1, en caso negativo mandar mensaje",
     "Los combustibles reportados en la Tabla 2.1.1: x, y, z, no coinciden con los manifestados "
     "en la Tabla 1.4.1, completar la información."},
    {210,
     "Revisar en la Tabla 2.1.2, la altura 2 debe ser igual o mayor  al producto que se obtiene "
     "de multiplicar 10*diámetro, si es menor mandar mensaje. Excepción: equipos con clave 028, "
     "029, 121, 316,  317 que son menores a 0.53 GJ/h o menores que 15 cc,  y todos aquellos que "
     "usen combustible gaseoso a partir de cualquier capacidad.",
     "Las chimeneas x, y, z, deberán de cumplir con las alturas establecidas en la norma  "
     "NMX-AA-009-1993-SCFI, "
     "de lo contrario aclare en observaciones a qué obedece esta situación;  o asegúrese de que "
     "la concentración promedio para cada contaminante sujeto a medición, provenga de un número "
     "de muestras representativas, que garanticen la confiabilidad de los resultados de monitoreo."},
    {211,
     "En la Tabla 5.2, las emisiones de dioxinas y furanos debe de ser menores o iguales a 1 gramo/año "
     "de emisión. Si es mayor mandar mensaje.",
     "Verificar en la Tabla 5.2  la emisión anual de Dioxinas y/o Furanos, cerciorarse que son correctos "
     "sus cálculos de estimación de emisiones."},
};

}  // namespace

// The result is a view, not a copy: it points straight into the constant array, which has static
// storage, so it stays valid for the whole run and the caller neither frees nor changes anything.
// The array itself has internal linkage, so other source files reach it through this view. Entries
// stand in ascending criterion number, each number once, but with gaps: position 0 holds criterion
// 7 and position 1 holds criterion 9. A criterion must therefore be looked up by its id field,
// never by using its number as an index.
std::span<const TextoCriterio> Textos_Criterios() { return kTextos; }

// Works by update alone. A criterion number that is in the table but has no row in REPERRTAB
// matches nothing and is passed over, not inserted, and rows whose number is not in the table keep
// whatever they hold. Each text is replaced whole, so wording edited in the database for a listed
// criterion is overwritten the next time this runs. To change such a text for good, edit the table
// above. New entries need a number not yet used there, since two entries with one number would
// rewrite the same row in turn on each run.
int Actualiza_Textos_Criterios(zqv::db::Database& base) {
  // Rows that already hold the texts are left alone (compared byte for byte, not under the
  // column's case-blind collation), so a load that finds nothing to correct writes nothing.
  zqv::db::Transaccion transaccion(base);
  // Prepared once, before the loop, and run again for each entry with new values. IS NOT, unlike
  // <>, treats NULL as an ordinary value: a row whose rpcr_desc is NULL counts as different from
  // the text and gets filled, whereas <> would yield NULL and skip it. The collation is named in
  // both comparisons because each one would otherwise follow its column's own rule and take "Nox"
  // and "NOX" as equal. OR makes one differing text enough, and both columns are then written
  // together. The parentheses keep the number test applying to both halves; without them AND would
  // bind first and the message test would reach other criteria's rows.
  auto sentencia =
      base.Prepare(QStringLiteral("UPDATE REPERRTAB SET rpcr_desc = ?, rpcr_msg = ? "
                                  "WHERE rpcr_id_crit = ? AND (rpcr_desc IS NOT ? COLLATE BINARY "
                                  "OR rpcr_msg IS NOT ? COLLATE BINARY)"),
                   zqv::db::dbSinOpciones);
  // Runs across all entries and counts in terms of rows, not texts: a row where both the
  // description and the message differ is changed by one UPDATE, so it adds the same as a row
  // where only one of them does. It has to live outside the loop, because each Execute reports on
  // its own entry alone.
  int cambiadas = 0;
  // Each pass touches only rows carrying its own entry's number, and the numbers do not repeat, so
  // the order of the entries has no effect on the final contents. The whole table is walked on
  // each call; there is no early exit when the first entries turn out to match, because a later
  // text may still differ. The entry is taken by reference, as it is only read.
  for (const auto& t : kTextos) {
    // The literals hold accented letters and signs such as "±" that take more than one byte, so
    // they must be decoded as UTF-8. Read as Latin-1, "ó" (bytes C3 B3) would become the two
    // characters "Ã³"; the comparison would then find a correct row different and overwrite it
    // with garbled text. This also means the source has to stay saved as UTF-8. Spacing passes
    // through untouched, so the double space after "RFC" in criterion 7 is part of what is
    // compared and stored.
    const QString descripcion = QString::fromUtf8(t.descripcion);
    // Decoded into a variable because the same string is used twice, once as the new value and
    // once in the comparison. Since what is written is exactly what is compared, a row just
    // corrected matches on the next run and is left alone. Any trimming or reformatting added here
    // must therefore apply to both uses; if only the written value were altered, the row would
    // differ from the table for ever and be rewritten on each load. Placeholders in the messages,
    // such as "X" or "1, 2, 3", are stored literally; nothing is filled in here.
    const QString mensaje = QString::fromUtf8(t.mensaje);
    // The values are bound by position, so their order must follow the question marks: two for
    // SET, the number for WHERE, then both texts again for the comparisons. Swapping the two texts
    // would still compile, as both are QString, and would store messages as descriptions. Take
    // criterion 38 with the right description stored but an old message: the number matches, the
    // first comparison is false, the second true, so the row is written with both texts. Run
    // again, both comparisons are false and the row is not touched.
    cambiadas += sentencia.Execute({descripcion, mensaje, t.id, descripcion, mensaje});
  }
  // Comes after the loop so that the corrected texts become permanent as one set. Committing
  // inside the loop could leave some criteria with new wording and others with the old if a later
  // update failed. An error raised by any Execute leaves the function before this line, so a
  // partly done pass is never committed. It is also reached when no row differed; the transaction
  // then closes with nothing changed.
  transaccion.Commit();
  // Returned only once the commit has gone through, so a caller that receives a number knows the
  // changes it stands for are in the database. If an update or the commit raises an error, no
  // number is returned at all, which keeps failure distinct from a run that found nothing to
  // correct.
  return cambiadas;
}

}  // namespace zqv::catalogo
