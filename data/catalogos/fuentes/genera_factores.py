#!/usr/bin/env python3
"""Rebuilds the heating values and the combustion emission factors of the fuel codes.

Usage: genera_factores.py <mx-factores folder> <data/catalogos>
Writes CATPODCAL.tsv, CATIPCC.tsv and CATAP42.tsv from poderes_calorificos_mx.tsv,
ipcc2006_poder_calorifico.tsv, ipcc2006_factores_combustion.tsv and ap42_cap1_factores.tsv.
Standard library only; the build reads the written files, never this script.

Units written:
- CATPODCAL: MJ per kg and MJ per cubic metre (of gas at 20 °C and 100 kPa, or of liquid).
- CATIPCC, CATAP42: tonnes of pollutant per tonne of fuel (_ton) and per cubic metre (_m3), since
  the emission check multiplies them by the fuel in tonnes or cubic metres and compares the result
  with emissions reported in tonnes.
A cell that would need a fuel density is left Null: the lists carry none.
"""
import csv
import os
import sys

# Edition of the national list of heating values that is used.
EDICION = "2026"

# IPCC table of the CH4 and N2O factors: manufacturing industries and construction.
CUADRO_CH4_N2O = "2.3"

# Fuel code -> (fuel of the national list, fuel of the IPCC lists, AP-42 rows).
# The AP-42 rows are (fuel, equipment) pairs of ap42_cap1_factores.tsv, in the order they are
# written; the check takes the first row of a pollutant, so one row per pollutant is kept.
DESTILADO = [
    ("Combustible destilado (diésel, No. 1 y No. 2)", "Calderas < 100 MMBtu/h"),
    ("Combustible destilado", "Calderas comerciales"),
    ("Combustible destilado", "Calderas"),
    ("Combustóleo No. 2 (destilado)", "Calderas"),
]
COMBUSTIBLES = {
    # code   national list                                   IPCC                               AP-42
    "CA":    ("Carbón térmico nacional",                      "Sub-Bituminous Coal",             []),
    "CBL":   ("Combustóleo",                                  "Residual Fuel Oil",               []),
    "CBP":   ("Combustóleo",                                  "Residual Fuel Oil",
              [("Combustóleo No. 6 (residual)", "Calderas > 100 MMBtu/h, encendido normal")]),
    "CCA":   ("Coque de carbón",                              "Coke Oven Coke and Lignite Coke", []),
    "CPE":   ("Coque de petróleo",                            "Petroleum Coke",                  []),
    "DI":    ("Diésel",                                       "Gas/Diesel Oil",                  DESTILADO),
    "DF":    ("Querosenos",                                   "Other Kerosene",                  []),
    "GA":    ("Gasolinas y naftas",                           "Motor Gasoline",                  []),
    "GN":    ("Gas natural (promedio asociado y no asociado)", "Natural Gas",
              [("Gas natural", "Calderas < 100 MMBtu/h (29 MW)"), ("Gas natural", "Todas las calderas")]),
    "GO":    ("Gasóleo",                                      "Gas/Diesel Oil",                  DESTILADO),
    "LP":    ("Gas licuado de petróleo",                      "Liquefied Petroleum Gases",
              [("Gas LP (propano)", "Calderas industriales y comerciales")]),
    "BIOS1": (None,                                           "Other Primary Solid Biomass",     []),
}

# Pollutant of the lists -> (name the checks search for, other name). The names are those of the
# listed air pollutants (CATCCRI), which the check matches exactly; the other name is the formula
# or abbreviation that a pollutant typed by the user is matched against.
CONTAMINANTES = {
    "CO2": ("Bióxido de carbono", "CO2"),
    "CH4": ("Metano", "CH4"),
    "N2O": ("Óxido nitroso", "N2O"),
    "NOx": ("Óxidos de nitrógeno", "NOx"),
    "CO": ("Monóxido de carbono", "CO"),
    "SO2": ("Bioxido de azufre", "SO2"),
    "PM total": ("Partículas", "PM total"),
    "PM filtrable": ("Partículas", "PM filtrable"),
    "COV": ("Compuestos orgánicos volátiles", "COV"),
    "COV (COT no metánico)": ("Compuestos orgánicos volátiles", "COV"),
}

# Rows of the lists left out on purpose (a variant of a row that is kept).
CONTROLES_EXCLUIDOS = {"Quemador de bajo NOx"}


def lee(ruta):
    with open(ruta, encoding="utf-8", newline="") as f:
        filas = list(csv.reader(f, delimiter="\t", quoting=csv.QUOTE_NONE))
    return [dict(zip(filas[0], fila)) for fila in filas[1:] if fila]


def numero(texto):
    texto = texto.strip()
    return float(texto) if texto else None


def campo(valor):
    if valor is None:
        return "\\N"
    if isinstance(valor, float):
        return f"{valor:.6g}"
    return str(valor).replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n")


def escribe(destino, tabla, columnas, filas):
    with open(os.path.join(destino, tabla + ".tsv"), "w", encoding="utf-8", newline="") as f:
        f.write("\t".join(columnas) + "\n")
        for fila in filas:
            f.write("\t".join(campo(v) for v in fila) + "\n")


def unico(filas, descripcion):
    if len(filas) != 1:
        raise SystemExit(f"{descripcion}: {len(filas)} filas en la lista, se esperaba una")
    return filas[0]


def poderes(origen):
    """MJ/kg and MJ/m3 of every fuel code: the national list first, the IPCC default for MJ/kg."""
    nacional = [f for f in lee(os.path.join(origen, "poderes_calorificos_mx.tsv")) if f["edicion_lista"] == EDICION]
    ipcc = lee(os.path.join(origen, "ipcc2006_poder_calorifico.tsv"))
    valores = {}
    for codigo, (nombre_mx, nombre_ipcc, _) in COMBUSTIBLES.items():
        mjkg = mjm3 = None
        if nombre_mx:
            fila = unico([f for f in nacional if f["combustible"] == nombre_mx], nombre_mx)
            mjkg, mjm3 = numero(fila["pcn_MJ_kg"]), numero(fila["pcn_MJ_m3"])
        if mjkg is None:
            mjkg = numero(unico([f for f in ipcc if f["combustible_en"] == nombre_ipcc], nombre_ipcc)["ncv_TJ_Gg"])
        valores[codigo] = (mjkg, mjm3)
    return valores


def factores_ipcc(origen, valores):
    todas = lee(os.path.join(origen, "ipcc2006_factores_combustion.tsv"))
    filas = []
    for codigo, (_, nombre_ipcc, _) in COMBUSTIBLES.items():
        mjkg, mjm3 = valores[codigo]
        for gas, cuadro in (("CO2", "1.4"), ("CH4", CUADRO_CH4_N2O), ("N2O", CUADRO_CH4_N2O)):
            fila = unico([f for f in todas if f["combustible_en"] == nombre_ipcc and f["gas"] == gas
                          and f["cuadro"] == cuadro], f"{nombre_ipcc} {gas}")
            kg_tj = numero(fila["factor_kg_TJ"])
            # A TJ is a million MJ: kg/TJ x MJ/kg is a millionth of a kg per kg (t per t), and
            # kg/TJ x MJ/m3 a millionth of a kg per cubic metre, a thousand times less in tonnes.
            por_tonelada = kg_tj * mjkg / 1e6 if mjkg else None
            por_m3 = kg_tj * mjm3 / 1e9 if mjm3 else None
            nombre, formula = CONTAMINANTES[gas]
            filas.append((nombre, codigo, por_tonelada, por_m3, formula))
    return filas


def factores_ap42(origen):
    todas = lee(os.path.join(origen, "ap42_cap1_factores.tsv"))
    filas = []
    for codigo, (_, _, elegidas) in COMBUSTIBLES.items():
        vistos = set()
        for combustible, equipo in elegidas:
            candidatas = [f for f in todas if f["combustible"] == combustible and f["equipo"] == equipo]
            if not candidatas:
                raise SystemExit(f"AP-42: sin filas para {combustible} / {equipo}")
            for f in candidatas:
                if f["control"] in CONTROLES_EXCLUIDOS:
                    continue
                nombre, otro = CONTAMINANTES[f["contaminante"]]
                if nombre in vistos:
                    continue
                vistos.add(nombre)
                # The list gives kg per cubic metre only; a factor per tonne would need a density.
                filas.append((nombre, codigo, None, numero(f["kg_por_m3"]) / 1000, otro))
    return filas


def main(origen, destino):
    valores = poderes(origen)
    escribe(destino, "CATPODCAL", ["ctpc_clve", "ctpc_mjkg_comb", "ctpc_mjm3_comb"],
            [(codigo, mjkg, mjm3) for codigo, (mjkg, mjm3) in valores.items()])
    ipcc = factores_ipcc(origen, valores)
    escribe(destino, "CATIPCC", ["ctipcc_nombre", "ctipcc_combus", "ctipcc_ton", "ctipcc_m3", "ctipcc_formula"], ipcc)
    ap42 = factores_ap42(origen)
    escribe(destino, "CATAP42", ["ap42_contam_ZOLP_ZQV", "ap42_combus", "ap42_ton", "ap42_m3", "ap42_otroNomb"], ap42)
    print(f"CATPODCAL: {len(valores)} combustibles; CATIPCC: {len(ipcc)} factores; CATAP42: {len(ap42)} factores")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    main(sys.argv[1], sys.argv[2])
