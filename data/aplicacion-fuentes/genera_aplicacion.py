#!/usr/bin/env python3
"""Writes the default application folder under data/aplicacion/: the configuration files in the
Windows-1252 code page with CR LF line ends, as the program reads them, and the state logos.

Run it again after changing a text or a picture here; the build copies data/aplicacion/ into the
application folder wherever a file is missing there.
"""
import math
import os
import struct

RAIZ = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "aplicacion")
CARPETA_ESTATAL = "Estatal"


def rgb(r, g, b):
    """A Windows colour number: red in the low byte."""
    return r + g * 256 + b * 65536


VERDE = (0, 102, 51)
VERDE_CLARO = (153, 204, 102)
BLANCO = (255, 255, 255)

# The reader takes the first line after the section that merely contains the key, so a key
# always comes before the longer keys that contain it (ForeCol before FORECOLOR and
# ForeColModified, CellBack before CellBackModified), and no value before a key's own line
# contains that key.
CFRG = [
    ("[PRESENTACION]", [
        ("CLAVEEDO", "14"),
        ("ESTADO", "JALISCO"),
        ("PRINCIPAL1", "SECRETARÍA DE PROTECCIÓN AMBIENTAL DEL GOBIERNO DEL ESTADO DE JALISCO"),
        ("PRINCIPAL2", "Dirección de Calidad del Aire y Registro de Emisiones Contaminantes"),
    ]),
    ("[PRINCIPAL]", [
        ("BORDE1", str(rgb(*VERDE))),
        ("BORDE2", str(rgb(*VERDE_CLARO))),
    ]),
    ("[MENU2]", [
        ("MDIZQVCAPTION", "Vormelia Estatal"),
    ]),
    ("[ADMINISTRADOR]", [
        ("SHAPE1", str(rgb(*VERDE))),
        ("ForeCol", str(rgb(0, 0, 0))),
        ("FORECOLOR", str(rgb(0, 0, 0))),
        ("FORECOLORFIXED", str(rgb(*BLANCO))),
        ("GRIDCOLOR", str(rgb(192, 192, 192))),
        ("GRIDCOLORFIXED", str(rgb(*VERDE))),
        ("BACKCOLOR", str(rgb(240, 248, 240))),
        ("BACKCOLORFIXED", str(rgb(*VERDE))),
        ("CellBack", str(rgb(232, 245, 233))),
        ("CellBackModified", str(rgb(255, 242, 204))),
        ("ForeColModified", str(rgb(192, 0, 0))),
        ("TEXTBOX", str(rgb(0, 64, 32))),
        ("MOSTRARCHECKLIST", "TRUE"),
    ]),
    ("[DATOSGEN]", [
        ("ETIQUETANRA", "Número de Registro Ambiental Estatal"),
        ("OCULTAETIQUETANRA", "FALSE"),
        ("ETIQUETAREPLEG1", "BAJO PROTESTA DE DECIR VERDAD, el representante legal manifiesta que la "
                            "información de esta Vormelia es verídica y corresponde al establecimiento."),
        ("ETIQUETAREPLEG2", "A efecto de que la entrega de la Vormelia sea válida ante la autoridad "
                            "ambiental estatal, deberá presentarse firmada por el representante legal."),
        ("ETIQUETAPIEPAG1", "Los datos personales recabados se protegen conforme a la ley estatal de "
                            "transparencia y acceso a la información pública."),
        ("ETIQUETAPIEPAG2", "Para dudas sobre el llenado comuníquese con la autoridad ambiental del estado."),
    ]),
    ("[RESIDUOSPELIGROSOS]", [
        ("ENABLE", "TRUE"),
    ]),
    ("[RUIDOYVIBRACIONES]", [
        ("MOSTRAR", "TRUE"),
    ]),
    ("[SECCION322]", [
        ("Label2", "3.2.2 Volumen total anual de descargas de aguas residuales al drenaje municipal o a "
                   "empresa externa (metros cúbicos):"),
    ]),
    ("[SECCION323]", [
        ("Label1", "3.2.3 Transferencias anuales de aguas residuales a terceros autorizados."),
    ]),
    ("[RESIDUOSSOLIDOS]", [
        ("CAPTION", "Residuos sólidos urbanos y de manejo especial"),
        ("LBLTITULO1", "4.1 RESIDUOS DE MANEJO ESPECIAL"),
        ("LBLTITULO2", "GENERACIÓN Y TRANSFERENCIA DE RESIDUOS SÓLIDOS URBANOS Y DE MANEJO ESPECIAL."),
    ]),
    ("[MANEJORESIDUOSSOLIDOS]", [
        ("CAPTION", "Manejo de residuos sólidos urbanos y de manejo especial"),
        ("LBLTITULO1", "4.1.2 MANEJO DE RESIDUOS DE MANEJO ESPECIAL"),
        ("LBLTITULO2", "MANEJO, APROVECHAMIENTO Y DISPOSICIÓN FINAL DE RESIDUOS SÓLIDOS URBANOS Y DE "
                       "MANEJO ESPECIAL."),
    ]),
    # Access codes of the clock window's maintenance mode: the first shows or hides its plain
    # command buttons, the second wipes the database. An administrator changes them here.
    ("[MANTENIMIENTO]", [
        ("CODIGOBOTONES", "pelomu"),
        ("CODIGOBORRADO", "torvexumbrado"),
    ]),
]

REP = [
    "Vormelia Estatal",
    "Edición estatal del programa de captura de la Vormelia",
    "",
    "Este archivo acompaña a los archivos de la edición estatal: la configuración (cfrg) y los",
    "logotipos Logo_Edo.bmp, Logo_Edo1.bmp y Logo_Edo2.bmp. El programa comprueba su presencia",
    "al iniciar; sin él no arranca la edición estatal.",
    "",
    "Entidad: JALISCO (clave 14)",
    "Autoridad: Secretaría de Protección Ambiental del Gobierno del Estado",
]


def escribe_texto(ruta, lineas):
    os.makedirs(os.path.dirname(ruta), exist_ok=True)
    with open(ruta, "wb") as f:
        f.write("".join(linea + "\r\n" for linea in lineas).encode("cp1252"))


def escribe_bmp(ruta, ancho, alto, pixel):
    """A 24-bit bottom-up BMP; pixel(x, y) gives (r, g, b) with y from the top."""
    fila = (ancho * 3 + 3) & ~3
    datos = bytearray()
    for y in range(alto - 1, -1, -1):
        renglon = bytearray()
        for x in range(ancho):
            r, g, b = pixel(x, y)
            renglon += bytes((b, g, r))
        renglon += b"\0" * (fila - ancho * 3)
        datos += renglon
    cabecera = struct.pack("<2sIHHI", b"BM", 54 + len(datos), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, ancho, alto, 1, 24, 0, len(datos), 2835, 2835, 0, 0)
    with open(ruta, "wb") as f:
        f.write(cabecera + info + datos)


def emblema(u, v):
    """The state emblem on the unit square: a shield with a sun over two hills and a river,
    or None outside the shield."""
    # Shield: straight top and sides, a pointed round bottom.
    if not (0.08 <= u <= 0.92 and 0.04 <= v <= 0.96):
        return None
    if v > 0.55:
        cx, r = 0.5, 0.42
        if (u - cx) ** 2 + ((v - 0.55) * 1.05) ** 2 > r * r:
            return None
    borde = min(u - 0.08, 0.92 - u, v - 0.04)
    if v > 0.55:
        borde = min(borde, 0.42 - math.hypot(u - 0.5, (v - 0.55) * 1.05))
    if borde < 0.035:
        return VERDE
    if (u - 0.5) ** 2 + (v - 0.33) ** 2 < 0.11 ** 2:
        return (240, 190, 40)
    colina1 = 0.55 + 0.25 * abs(u - 0.33) / 0.3
    colina2 = 0.60 + 0.3 * abs(u - 0.70) / 0.3
    if v > 0.70 and math.sin(u * 18) * 0.02 + 0.74 < v < math.sin(u * 18) * 0.02 + 0.80:
        return (40, 110, 190)
    if v > min(colina1, colina2):
        return VERDE if colina1 < colina2 else (60, 150, 80)
    return (232, 245, 233)


def logo(ancho, alto):
    lado = min(ancho, alto)
    x0 = (ancho - lado) // 2

    def pixel(x, y):
        c = emblema((x - x0 + 0.5) / lado, (y + 0.5) / lado)
        return c if c else BLANCO

    return pixel


def banda(ancho, alto):
    """The emblem on the left and the state's two greens in stripes to its right."""
    lado = alto

    def pixel(x, y):
        if x < lado:
            c = emblema((x + 0.5) / lado, (y + 0.5) / lado)
            return c if c else BLANCO
        if y < alto * 0.2 or alto * 0.8 <= y:
            return VERDE
        if alto * 0.45 <= y < alto * 0.55:
            return VERDE_CLARO
        return BLANCO

    return pixel


def main():
    escribe_texto(os.path.join(RAIZ, "configuracion.ini"), ["[carpeta_estatal]=\\" + CARPETA_ESTATAL])
    # An empty cfrg beside the program lets the state colours of the state folder's cfrg apply.
    open(os.path.join(RAIZ, "cfrg"), "wb").close()
    estatal = os.path.join(RAIZ, CARPETA_ESTATAL)
    lineas = []
    for seccion, claves in CFRG:
        lineas.append(seccion)
        lineas += [clave + "=" + valor for clave, valor in claves]
    escribe_texto(os.path.join(estatal, "cfrg"), lineas)
    escribe_texto(os.path.join(estatal, "frzqve.rep"), REP)
    escribe_bmp(os.path.join(estatal, "Logo_Edo.bmp"), 200, 200, logo(200, 200))
    escribe_bmp(os.path.join(estatal, "Logo_Edo1.bmp"), 80, 80, logo(80, 80))
    escribe_bmp(os.path.join(estatal, "Logo_Edo2.bmp"), 320, 80, banda(320, 80))
    for carpeta in ("Complementos", "imgs"):
        os.makedirs(os.path.join(RAIZ, carpeta), exist_ok=True)
        open(os.path.join(RAIZ, carpeta, ".keep"), "wb").close()


if __name__ == "__main__":
    main()
