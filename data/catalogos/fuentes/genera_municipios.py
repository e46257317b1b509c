#!/usr/bin/env python3
"""Rebuilds CATDELMN.tsv and CATDELMNRGH.tsv from the statistical office's municipality list.

Usage: genera_municipios.py <municipios.tsv> <data/catalogos>
The municipality key is the state's two digits followed by the municipality's three.
"""
import csv
import os
import sys

# Main hydrological region of each state; every municipality of the state is linked to it.
REGION = {"01": 12, "02": 1, "03": 3, "04": 31, "05": 24, "06": 16, "07": 30, "08": 24, "09": 26, "10": 36, "11": 12,
          "12": 18, "13": 26, "14": 12, "15": 12, "16": 18, "17": 18, "18": 12, "19": 24, "20": 28, "21": 18, "22": 26,
          "23": 33, "24": 26, "25": 10, "26": 9, "27": 30, "28": 25, "29": 18, "30": 28, "31": 32, "32": 37}


def main(origen, destino):
    with open(origen, encoding="utf-8") as f:
        filas = list(csv.reader(f, delimiter="\t"))[1:]
    with open(os.path.join(destino, "CATDELMN.tsv"), "w", encoding="utf-8", newline="") as f:
        f.write("ctdm_id\tctdm_nomb\tctdm_enfe\n")
        for edo, _, mun, nombre in filas:
            f.write(f"{edo}{mun}\t{nombre}\t{edo}\n")
    with open(os.path.join(destino, "CATDELMNRGH.tsv"), "w", encoding="utf-8", newline="") as f:
        f.write("ctdmh_ctdm_id\tctdmh_ctrh_cve\n")
        for edo, _, mun, _ in filas:
            f.write(f"{edo}{mun}\t{REGION[edo]}\n")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
