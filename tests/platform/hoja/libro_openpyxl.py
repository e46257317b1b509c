#!/usr/bin/env python3
"""Writes and reads workbooks with openpyxl, a second writer and reader next to ours."""
import datetime
import json
import sys

import openpyxl
from openpyxl.styles import Font


def escribe(ruta):
    libro = openpyxl.Workbook()
    libro.active.title = "RET"
    for nombre in ["ACO", "COP", "DIF", "INC", "REC", "REU", "TRA"]:
        libro.create_sheet(nombre)
    h = libro["RET"]
    h["B4"] = "Recolección y transporte"
    h["B4"].font = Font(bold=True)
    h["B5"] = 12345
    h["B13"] = "Ñandú & «cía» <b>"
    h["C13"] = 12.5
    h["D13"] = True
    h["E13"] = datetime.date(2024, 3, 7)
    h["F13"] = "  con espacios  "
    h["G13"] = "#DIV/0!"  # openpyxl stores it as an error value
    h["B14"] = "=1+2"  # openpyxl keeps no cached value
    libro["TRA"]["V20"] = "última"
    libro.save(ruta)


def lee(ruta):
    libro = openpyxl.load_workbook(ruta)
    salida = {}
    for hoja in libro.worksheets:
        celdas = {}
        for fila in hoja.iter_rows():
            for c in fila:
                if c.value is not None:
                    v = c.value
                    if isinstance(v, (datetime.date, datetime.datetime)):
                        v = v.strftime("%d/%m/%Y")
                    celdas[c.coordinate] = [v if isinstance(v, (str, bool)) else float(v), bool(c.font.b)]
        salida[hoja.title] = celdas
    json.dump(salida, sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    {"escribe": escribe, "lee": lee}[sys.argv[1]](sys.argv[2])
