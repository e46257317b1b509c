#!/usr/bin/env python3
"""Rebuilds the register-substance, hazardous-waste listing and area-code catalogues.

Usage: genera_registro.py <mx-reg folder> <data/catalogos>
Writes CATSUS.tsv, CATLSTZOLP.tsv, CATCLN5205.tsv, CATRPN5205.tsv and CATLADAS.tsv from
sustancias_registro.tsv, listados_residuos.tsv, residuos_peligrosos_listados.tsv and claves_lada.tsv.
Standard library only; the build reads the written files, never this script.
"""
import csv
import os
import sys
import unicodedata

# The waste browser tells the listings apart by these names (a word, a blank and the number).
NOMBRE_LISTADO = {n: f"Listado {n}" for n in "12345"}

# Listing 2 has one source, the non-specific one. Its key is a single word, the prefix of its
# waste keys ("NE 01"), so that the browser can cut it from the pick-list text the way it cuts
# the "Giro N" key of listing 1.
FUENTE_LISTADO_2 = ("NE", "Fuente no específica")

# The browser lists three listing-5 waste types without an activity level and recognises them by
# these exact texts; every type is written the same way (capitals, no accents) so that they meet.
TIPOS_SIN_ACTIVIDAD = {"CATALIZADORES GASTADOS", "BATERIAS, CELDAS Y PILAS", "ESCORIAS"}

# Mexico City dials 55 and 56, and so do the State of Mexico's municipalities of the same
# metropolitan area; the regulator's list names only 55, under Mexico City alone.
LADAS_AGREGADAS = [("09", "56"), ("15", "55"), ("15", "56")]


def lee(ruta):
    with open(ruta, encoding="utf-8", newline="") as f:
        filas = list(csv.reader(f, delimiter="\t", quoting=csv.QUOTE_NONE))
    encabezado = filas[0]
    return [dict(zip(encabezado, fila)) for fila in filas[1:] if fila]


def campo(valor):
    """A value as the catalogue files write it: None is Null; tab, line break, backslash escaped."""
    if valor is None:
        return "\\N"
    return str(valor).replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n")


def lee_campo(texto):
    """The value of a field as the catalogue files write it (the inverse of campo)."""
    if texto == "\\N":
        return None
    valor, i = [], 0
    while i < len(texto):
        if texto[i] == "\\" and i + 1 < len(texto):
            valor.append({"t": "\t", "n": "\n", "\\": "\\"}[texto[i + 1]])
            i += 2
        else:
            valor.append(texto[i])
            i += 1
    return "".join(valor)


def escribe(destino, tabla, columnas, filas):
    with open(os.path.join(destino, tabla + ".tsv"), "w", encoding="utf-8", newline="") as f:
        f.write("\t".join(columnas) + "\n")
        for fila in filas:
            f.write("\t".join(campo(v) for v in fila) + "\n")


def sin_acentos(texto):
    descompuesto = unicodedata.normalize("NFD", texto)
    return "".join(c for c in descompuesto if unicodedata.category(c) != "Mn")


def clave_nombre(texto):
    return sin_acentos(texto).strip().upper()


def nulo_si_vacio(texto):
    texto = texto.strip()
    return texto if texto else None


def sustancias(origen, destino):
    filas = lee(os.path.join(origen, "sustancias_registro.tsv"))
    catsus, nombres, vistos = [], [], set()
    for f in filas:
        clave = f["cas"].strip() or f["clave_grupo"].strip()
        if not clave:
            raise SystemExit(f"sustancia sin CAS ni clave de grupo: {f['nombre']}")
        if clave.upper() in vistos:
            raise SystemExit(f"clave de sustancia repetida: {clave}")
        vistos.add(clave.upper())
        catsus.append((clave, f["nombre"].strip()))
    escribe(destino, "CATSUS", ["ctsu_cas", "ctsu_nsdc"], catsus)
    # The scans count one match per catalogue row, so a name stands once (letter case ignored).
    unicos = set()
    for _, nombre in catsus:
        if nombre.lower() not in unicos:
            unicos.add(nombre.lower())
            nombres.append((nombre,))
    escribe(destino, "CATLSTZOLP", ["ctlst_nom"], nombres)
    return len(catsus)


def listados(origen, destino):
    titulos = lee(os.path.join(origen, "listados_residuos.tsv"))
    escribe(destino, "CATCLN5205", ["ctcl_id", "ctcl_desc"],
            [(NOMBRE_LISTADO[t["listado"]], t["nombre"].strip()) for t in titulos])

    filas, vistas = [], set()
    for r in lee(os.path.join(origen, "residuos_peligrosos_listados.tsv")):
        listado = r["listado"].strip()
        clave = r["clave"].strip()
        if clave.upper() in vistas:
            raise SystemExit(f"clave de residuo repetida: {clave}")
        vistas.add(clave.upper())
        fesp = dfes = tipo = actividad = None
        if listado == "1":
            # "Giro 4: Petróleo, gas y petroquímica": the source key and its description.
            giro, _, descripcion = r["grupo"].partition(":")
            fesp, dfes = giro.strip(), descripcion.strip()
        elif listado == "2":
            fesp, dfes = FUENTE_LISTADO_2
        elif listado == "5":
            tipo = clave_nombre(r["grupo"])
            actividad = nulo_si_vacio(r["subgrupo"])
            if (actividad is None) != (tipo in TIPOS_SIN_ACTIVIDAD):
                raise SystemExit(f"{clave}: el tipo {tipo} y su actividad no concuerdan con el navegador")
        filas.append((clave, NOMBRE_LISTADO[listado], fesp, dfes, tipo, actividad, nulo_si_vacio(r["cas"]),
                      r["descripcion"].strip(), nulo_si_vacio(r["caracteristicas"].replace(" ", ""))))
    escribe(destino, "CATRPN5205",
            ["ctrp_id_rp", "ctrp_list", "ctrp_fesp", "ctrp_dfes", "ctrp_tipo_res", "ctrp_acti", "ctrp_cas",
             "ctrp_desc_rp", "ctrp_cpr"], filas)

    # The waste tables show a waste only when the hazardous-waste catalogue holds its key, so every
    # listing key goes there too, named by its description (kind 1). Its other rows (keys of the
    # other waste lists) are kept as they are.
    catrp = lee(os.path.join(destino, "CATRP.tsv"))
    columnas = list(catrp[0].keys()) if catrp else [
        "ctrp_id_rp", "ctrp_desc_rp", "ctrp_cat", "ctrp_cate", "ctrp_tipo", "ctrp_tipo_res"]
    otras = [[lee_campo(r[c]) for c in columnas] for r in catrp if r["ctrp_id_rp"].upper() not in vistas]
    propias = []
    for clave, _, _, _, tipo, _, _, descripcion, _ in filas:
        valores = {"ctrp_id_rp": clave, "ctrp_desc_rp": descripcion, "ctrp_cat": "1", "ctrp_tipo_res": tipo}
        propias.append([valores.get(c) for c in columnas])
    escribe(destino, "CATRP", columnas, otras + propias)
    return len(filas)


def ladas(origen, destino):
    # State codes by name, from the states' catalogue already in the folder.
    por_nombre = {}
    for e in lee(os.path.join(destino, "CATENFED.tsv")):
        por_nombre[clave_nombre(e["ctef_nomb"])] = e["ctef_id"]
    por_nombre["MEXICO"] = por_nombre["ESTADO DE MEXICO"]

    def estado(nombre):
        clave = clave_nombre(nombre)
        if clave not in por_nombre:
            raise SystemExit(f"estado desconocido en la lista de claves lada: {nombre}")
        return por_nombre[clave]

    pares = set()
    for r in lee(os.path.join(origen, "claves_lada.tsv")):
        nir = r["nir"].strip()
        pares.add((r["cve_entidad"].strip(), nir))
        for otro in filter(None, (o.strip() for o in r["otros_estados"].split(","))):
            pares.add((estado(otro), nir))
    pares.update(LADAS_AGREGADAS)
    escribe(destino, "CATLADAS", ["CATLADA_ENTIDAD", "CATLADA_LADA"], sorted(pares))
    return len(pares)


def main(origen, destino):
    print(f"CATSUS: {sustancias(origen, destino)} sustancias")
    print(f"CATRPN5205: {listados(origen, destino)} claves")
    print(f"CATLADAS: {ladas(origen, destino)} pares estado-lada")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    main(sys.argv[1], sys.argv[2])
