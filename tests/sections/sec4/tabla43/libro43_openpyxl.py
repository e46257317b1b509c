#!/usr/bin/env python3
"""Writes the import workbooks of the modality-table tests with openpyxl."""
import datetime
import sys

import openpyxl
from openpyxl.chart import BarChart, Reference

MODALIDADES = ["RET", "ACO", "COP", "DIF", "INC", "REC", "REU", "TRA"]


def fila(hoja, r, valores, desde=2):
    for i, v in enumerate(valores):
        hoja.cell(row=r, column=desde + i, value=v)


def completo(ruta, hojas=8, delante=None, nombres=None):
    """`delante`: "instrucciones" or "grafica", a sheet before the modality sheets; `nombres`:
    the names the eight sheets get instead of the modality codes."""
    nombres = nombres or MODALIDADES
    libro = openpyxl.Workbook()
    libro.active.title = nombres[0]
    for m in nombres[1:hojas] + [f"Extra{i}" for i in range(max(0, hojas - 8))]:
        libro.create_sheet(m)
    ret, aco, cop, dif, inc = (libro[nombres[i]] for i in range(5))
    if delante == "instrucciones":
        libro.create_sheet("Instrucciones", 0)["A1"] = "Llene una hoja por modalidad de manejo."
    elif delante == "grafica":
        grafica = BarChart()
        grafica.add_data(Reference(ret, min_col=19, min_row=13, max_row=15))
        libro.create_chartsheet("Grafica", 0).add_chart(grafica)
    # RET: an authorisation stored as a number, a duplicate row, an A-only row, rows after a gap.
    ret["B5"] = 900100
    base = ["NRG-1", "", "", "o: aceite usado", "x", "", "", "", "", "", "", "", "", "", "Trans S.A.", "T-1"]
    fila(ret, 13, base + [12.5, "KG", "Final", "F-1"])
    fila(ret, 14, base + [12.5, "KG", "Final", "F-1"])
    fila(ret, 15, ["NRG-2", "", "", "O4", "", "si"] + [""] * 8 + ["Trans S.A.", "T-1", "3", "t", "", ""])
    ret["A16"] = "nota"
    fila(ret, 18, ["NRG-9"])  # after the empty row 17: not read
    # ACO: authorisation "0", so the sheet gives nothing.
    aco["B5"] = "0"
    fila(aco, 13, ["NRG-3"])
    # COP: column R is the management modality.
    cop["B5"] = "  AUT-COP  "
    fila(cop, 13, ["", "NRA-4", "", "O: lodos", "", "", "x"] + [""] * 7 +
         ["Trans", "T-2", "omt1: lodos, re3", "1.5", "ton", "", ""])
    # DIF: empty authorisation; INC: authorisation but an empty row 13.
    fila(dif, 13, ["NRG-5"])
    inc["B5"] = "AUT-INC"
    fila(inc, 14, ["NRG-6"])
    libro.save(ruta)


def especiales(ruta, con_error=False):
    """COP rows whose cells hold what no text column takes, as other tools write them."""
    libro = openpyxl.Workbook()
    libro.active.title = MODALIDADES[0]
    for m in MODALIDADES[1:]:
        libro.create_sheet(m)
    cop = libro.worksheets[2]
    cop["B5"] = "AUT-COP"
    marcas = ["x"] + [""] * 9
    # 13: a transporter name of 400 characters.
    fila(cop, 13, ["NRG-1", "", "", "A1"] + marcas + ["N" * 400, "T-1", "RE1", 12.5, "kg"])
    # 14: a date where the generator's number goes.
    fila(cop, 14, [datetime.date(2024, 5, 17), "", "", "A1"] + marcas + ["Trans", "T-1", "RE1", 3, "ton"])
    # 15: logical values: marks in F and G, and one where the final company's name goes; a
    # quantity small enough that a number's shortest text has an exponent.
    fila(cop, 15, ["NRG-3", "", "", "A1", True, False] + [""] * 8 +
         ["Trans", "T-1", "RE1", 0.00001, "kg", True, "F-1"])
    # 16: a formula nobody calculated where the quantity goes.
    fila(cop, 16, ["NRG-4", "", "", "A1"] + marcas + ["Trans", "T-1", "RE1", "=2*3", "kg"])
    if con_error:
        cop["S14"] = "#DIV/0!"
    libro.save(ruta)


def rechazos(ruta):
    """One COP row that is sound but for a date where the generator's number goes and a logical
    value where the transporter's name goes."""
    libro = openpyxl.Workbook()
    libro.active.title = MODALIDADES[0]
    for m in MODALIDADES[1:]:
        libro.create_sheet(m)
    cop = libro["COP"]
    cop["B5"] = "AUT-COP"
    fila(cop, 13, [datetime.date(2026, 3, 1), "NRA-1", "", "A1", "x"] + [""] * 9 +
         [True, "T-1", "RE1", 3, "kg"])
    libro.save(ruta)


if __name__ == "__main__":
    modo = sys.argv[2] if len(sys.argv) > 2 else "8"
    if modo == "especiales":
        especiales(sys.argv[1])
    elif modo == "error":
        especiales(sys.argv[1], con_error=True)
    elif modo == "rechazos":
        rechazos(sys.argv[1])
    elif modo in ("instrucciones", "grafica"):
        completo(sys.argv[1], delante=modo)
    elif modo == "renombradas":
        completo(sys.argv[1], nombres=[f"Hoja{i}" for i in range(1, 9)])
    else:
        completo(sys.argv[1], int(modo))
