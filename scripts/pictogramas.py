#!/usr/bin/env python3
# scripts/pictogramas.py: writes the toolbars' button images (app/recursos/barra_*.xpm), one 16 x 16
# pictogram per command on a tile of its group's colour, in the button order of the toolbar tables of
# app/recursos_menus.cpp. Each pictogram is drawn here from a few shapes and letters; the script stops
# when two commands would look the same. Run from the repository root after changing a toolbar or a
# pictogram: python3 scripts/pictogramas.py
import re
import sys
from pathlib import Path

RAIZ = Path(__file__).resolve().parent.parent
LADO = 16

# The XPM palette: the tiles' group colours (a..h), the border, and the pictograms' inks.
COLORES = {
    " ": "None", ".": "#202020", "w": "#FFFFFF", "a": "#3A6EA5", "b": "#3C8D40", "c": "#B03A2E",
    "d": "#D68910", "e": "#7F8C8D", "f": "#6C3483", "g": "#1ABC9C", "h": "#2E4053", "y": "#FFD54F",
    "r": "#E53935", "v": "#7CDB5A", "u": "#64B5F6", "s": "#C8C8C8", "n": "#101010",
}

# Tile colour of each command: files a, help and calculator g, model display b, view and mouse f, runs
# and optimisation d, windows e, results c, editor h.
GRUPOS = {
    "a": [20011, 40073, 40145, 40327, 40081, 40092, 4008, 40037, 40158, 40159],
    "g": [40251, 40200],
    "b": [40180, 4024, 40206, 40208, 40120, 40335, 4025, 40191, 40023, 40307, 40155, 40168, 40125, 40300,
          40245, 40252, 4005, 4003, 4010, 4009, 4027, 40237, 40336, 40250, 40328, 40263, 40299, 40297,
          40319, 40318, 40320, 4006, 4011, 40141, 40332, 40331, 40246, 4021, 4015, 4022, 4017, 4018, 4019,
          4020, 4023, 40179, 40178, 40215, 40244, 40261],
    "f": [40102, 40106, 40104, 40070, 40210, 40058, 40032, 40290, 40264, 4014, 40294, 20024, 40078, 40259,
          40077, 40209, 40311, 40258, 40079, 40257, 40162, 40163, 40161, 40069, 40165, 40315, 40334, 40312],
    "d": [4001, 40121, 40118, 40156, 40040, 40041, 40039, 40153, 40147, 40148, 40149, 40150, 40154, 40151,
          1355, 40008],
    "e": [20005, 4000, 4004, 4016, 40122, 40101, 40103, 4007, 4013, 4012],
    "c": [40185, 20004, 20003, 40248, 40116, 40123, 40314, 40313, 40131, 40126, 40133, 40135, 40136, 40132,
          40167, 40169, 40219, 4002, 40140, 40138, 40142, 40143, 40139, 40220, 40144, 40146, 40249, 40137,
          40329],
    "h": [32101, 32103, 32104, 32105, 32141, 32143, 32125, 32123, 32124, 32121, 32122],
}

# Letters of 3 x 5 pixels (rows top to bottom); "s" is sigma, "t" tau, "a" alpha.
LETRAS = {
    "A": ["010", "101", "111", "101", "101"], "B": ["110", "101", "110", "101", "110"],
    "C": ["011", "100", "100", "100", "011"], "D": ["110", "101", "101", "101", "110"],
    "E": ["111", "100", "110", "100", "111"], "F": ["111", "100", "110", "100", "100"],
    "G": ["011", "100", "101", "101", "011"], "H": ["101", "101", "111", "101", "101"],
    "I": ["111", "010", "010", "010", "111"], "K": ["101", "110", "100", "110", "101"],
    "L": ["100", "100", "100", "100", "111"], "M": ["101", "111", "111", "101", "101"],
    "N": ["101", "111", "111", "111", "101"], "O": ["010", "101", "101", "101", "010"],
    "P": ["110", "101", "110", "100", "100"], "R": ["110", "101", "110", "101", "101"],
    "S": ["011", "100", "010", "001", "110"], "T": ["111", "010", "010", "010", "010"],
    "U": ["101", "101", "101", "101", "111"], "V": ["101", "101", "101", "101", "010"],
    "W": ["101", "101", "111", "111", "101"], "X": ["101", "101", "010", "101", "101"],
    "Y": ["101", "101", "010", "010", "010"], "Z": ["111", "001", "010", "100", "111"],
    "y": ["000", "101", "101", "011", "110"], "z": ["000", "111", "011", "110", "111"],
    "x": ["000", "101", "010", "010", "101"], "s": ["000", "011", "101", "101", "010"],
    "t": ["000", "111", "010", "010", "001"], "a": ["000", "011", "101", "101", "011"],
    "0": ["111", "101", "101", "101", "111"], "1": ["010", "110", "010", "010", "111"],
    "2": ["110", "001", "010", "100", "111"], "3": ["110", "001", "010", "001", "110"],
    "4": ["101", "101", "111", "001", "001"], "5": ["111", "100", "110", "001", "110"],
    "6": ["011", "100", "110", "101", "010"], "7": ["111", "001", "010", "010", "010"],
    "8": ["010", "101", "010", "101", "010"], "9": ["010", "101", "011", "001", "110"],
    "+": ["000", "010", "111", "010", "000"], "-": ["000", "000", "111", "000", "000"],
    "=": ["000", "111", "000", "111", "000"], "?": ["110", "001", "010", "000", "010"],
    "!": ["010", "010", "010", "000", "010"], ".": ["000", "000", "000", "000", "010"],
}


class Lienzo:
    def __init__(self, fondo):
        self.p = [[fondo] * LADO for _ in range(LADO)]
        for i in range(LADO):
            for j in (0, LADO - 1):
                self.p[i][j] = self.p[j][i] = "."
        for i, j in ((0, 0), (0, 15), (15, 0), (15, 15)):
            self.p[i][j] = " "

    def pon(self, x, y, c="w"):
        if 1 <= x <= 14 and 1 <= y <= 14:
            self.p[y][x] = c

    def linea(self, x0, y0, x1, y1, c="w"):
        n = max(abs(x1 - x0), abs(y1 - y0), 1)
        for k in range(n + 1):
            self.pon(round(x0 + (x1 - x0) * k / n), round(y0 + (y1 - y0) * k / n), c)

    def caja(self, x0, y0, x1, y1, c="w"):
        for x in range(x0, x1 + 1):
            self.pon(x, y0, c), self.pon(x, y1, c)
        for y in range(y0, y1 + 1):
            self.pon(x0, y, c), self.pon(x1, y, c)

    def llena(self, x0, y0, x1, y1, c="w"):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.pon(x, y, c)

    def punteada(self, x0, y0, x1, y1, c="w"):
        for x in range(x0, x1 + 1, 2):
            self.pon(x, y0, c), self.pon(x, y1, c)
        for y in range(y0, y1 + 1, 2):
            self.pon(x0, y, c), self.pon(x1, y, c)

    def texto(self, x, y, t, c="w"):
        for letra in t:
            for f, fila in enumerate(LETRAS[letra]):
                for k, b in enumerate(fila):
                    if b == "1":
                        self.pon(x + k, y + f, c)
            x += 4

    def circulo(self, cx, cy, r, c="w", lleno=False):
        for y in range(cy - r, cy + r + 1):
            for x in range(cx - r, cx + r + 1):
                d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
                if (d <= r + 0.3) if lleno else (r - 0.6 <= d <= r + 0.4):
                    self.pon(x, y, c)

    def flecha(self, x0, y0, x1, y1, c="w"):
        self.linea(x0, y0, x1, y1, c)
        dx, dy = (x1 > x0) - (x1 < x0), (y1 > y0) - (y1 < y0)
        if dx == 0:
            self.pon(x1 - 1, y1 - dy, c), self.pon(x1 + 1, y1 - dy, c)
            self.pon(x1 - 2, y1 - 2 * dy, c), self.pon(x1 + 2, y1 - 2 * dy, c)
        elif dy == 0:
            self.pon(x1 - dx, y1 - 1, c), self.pon(x1 - dx, y1 + 1, c)
            self.pon(x1 - 2 * dx, y1 - 2, c), self.pon(x1 - 2 * dx, y1 + 2, c)
        else:
            self.pon(x1 - dx, y1, c), self.pon(x1 - 2 * dx, y1, c)
            self.pon(x1, y1 - dy, c), self.pon(x1, y1 - 2 * dy, c)


# --- Shapes that several pictograms share. ---
def hoja(l, c="w"):  # a page with a folded corner
    l.linea(4, 2, 9, 2, c), l.linea(9, 2, 12, 5, c), l.linea(12, 5, 12, 13, c)
    l.linea(4, 13, 12, 13, c), l.linea(4, 2, 4, 13, c), l.linea(9, 2, 9, 5, c), l.linea(9, 5, 12, 5, c)


def carpeta(l, c="w"):
    l.llena(2, 5, 13, 12, c), l.llena(2, 3, 6, 4, c)


def portico(l, c="w"):  # a portal frame on two supports
    l.linea(3, 4, 12, 4, c), l.linea(3, 4, 3, 12, c), l.linea(12, 4, 12, 12, c)


def viga(l, y=7, c="w"):
    l.linea(2, y, 13, y, c)


def ventana(l, c="w"):  # a window with its caption strip
    l.caja(2, 3, 13, 12, c), l.llena(2, 3, 13, 4, c)


def lupa(l, c="w"):
    l.circulo(6, 6, 3, c), l.linea(8, 8, 12, 12, c), l.linea(9, 8, 13, 12, c)


def cubo(l, c="w"):
    l.caja(3, 6, 9, 12, c), l.linea(3, 6, 6, 3, c), l.linea(9, 6, 12, 3, c), l.linea(9, 12, 12, 9, c)
    l.linea(6, 3, 12, 3, c), l.linea(12, 3, 12, 9, c)


def diagrama(l, lleno, c="w"):  # a parabolic law under a bar
    viga(l, 4)
    for x in range(2, 14):
        h = round(7 * (1 - ((x - 7.5) / 5.5) ** 2))
        if lleno:
            l.linea(x, 5, x, 4 + h, c)
        else:
            l.pon(x, 4 + max(h, 1), c)


def disquete(l, c="w"):
    l.caja(2, 2, 13, 13, c), l.llena(5, 2, 10, 5, c), l.llena(4, 9, 11, 13, c)


def palabra(t, y=5, x=None, fondo=None):  # letters centred on the tile
    def dibuja(l):
        if fondo:
            fondo(l)
        ancho = 4 * len(t) - 1
        l.texto((16 - ancho) // 2 if x is None else x, y, t)
    return dibuja


def sobre(forma, t, y=9, x=None):  # a shape with letters under or beside it
    def dibuja(l):
        forma(l)
        ancho = 4 * len(t) - 1
        l.texto((16 - ancho) // 2 if x is None else x, y, t)
    return dibuja


def flechas_fuera(l):
    for (x0, y0, x1, y1) in ((6, 6, 2, 2), (9, 6, 13, 2), (6, 9, 2, 13), (9, 9, 13, 13)):
        l.flecha(x0, y0, x1, y1)


def tira(colores):
    def dibuja(l):
        for k, c in enumerate(colores):
            l.llena(5, 2 + 3 * k, 10, 4 + 3 * k, c)
    return dibuja


def mosaico(divisiones):
    def dibuja(l):
        l.caja(2, 2, 13, 13)
        for (x0, y0, x1, y1) in divisiones:
            l.linea(x0, y0, x1, y1)
    return dibuja


def nudo_con(t):
    def dibuja(l):
        l.circulo(5, 5, 3)
        l.texto(9, 8, t)
    return dibuja


def barra_con(t):
    def dibuja(l):
        l.linea(2, 4, 8, 4), l.llena(2, 3, 3, 5), l.llena(7, 3, 8, 5)
        l.caja(8, 7, 13, 13), l.texto(9, 8, t)
    return dibuja


def cuadro_con(t):
    def dibuja(l):
        l.caja(2, 2, 8, 8), l.linea(2, 2, 8, 8)
        l.texto(10, 9, t)
    return dibuja


def tension(sub):  # sigma or tau with a subscript on a plane element
    def dibuja(l):
        l.caja(2, 9, 6, 13)
        l.texto(3, 2, sub[0])
        l.texto(7, 4, sub[1:])
    return dibuja


def deformada(l, discontinua):
    viga(l, 4)
    for x in range(2, 14):
        y = 4 + round(5 * (1 - ((x - 7.5) / 5.5) ** 2))
        if not discontinua or x % 2 == 0:
            l.pon(x, y)


def giro(l, sentido):  # a curved arrow, sentido 1 clockwise (redo), -1 (undo)
    for k in range(0, 181, 12):
        import math
        a = math.radians(k)
        l.pon(round(7.5 - 5 * math.cos(a) * sentido), round(9 - 5 * math.sin(a)))
    x = 2 if sentido > 0 else 13
    l.linea(x, 9, x, 12), l.linea(x - 1 if sentido > 0 else x + 1, 11, x - 1 if sentido > 0 else x + 1, 11)
    l.pon(x - sentido, 11), l.pon(x + sentido, 11)


def orbita(l):
    import math
    for k in range(30, 331, 8):
        a = math.radians(k)
        l.pon(round(7.5 + 5.5 * math.cos(a)), round(7.5 + 3 * math.sin(a)))
    l.flecha(11, 5, 13, 6), l.llena(6, 6, 9, 9)


def regenera(l):
    import math
    for k in range(20, 320, 10):
        a = math.radians(k)
        l.pon(round(7.5 + 5 * math.cos(a)), round(7.5 - 5 * math.sin(a)))
    l.linea(12, 3, 12, 6), l.linea(9, 6, 12, 6)


def cruz_flechas(l):
    l.flecha(7, 7, 7, 2), l.flecha(7, 8, 7, 13), l.flecha(7, 7, 2, 7), l.flecha(8, 7, 13, 7)


def ejes(l):
    l.flecha(4, 11, 4, 2), l.flecha(4, 11, 13, 11), l.linea(4, 11, 1, 14)
    l.texto(6, 2, "Z")


def vista(t, marca):
    def dibuja(l):
        l.texto(2, 2, t)
        if marca == "arriba":
            l.flecha(7, 13, 7, 9)
        elif marca == "abajo":
            l.flecha(7, 9, 7, 13)
        elif marca == "izquierda":
            l.flecha(12, 11, 3, 11)
        elif marca == "derecha":
            l.flecha(3, 11, 12, 11)
        elif marca == "frente":
            l.circulo(7, 11, 2, "w", True)
        elif marca == "detras":
            l.circulo(7, 11, 2)
    return dibuja


def vista_iso(n):
    def dibuja(l):
        l.caja(2, 6, 7, 11), l.linea(2, 6, 5, 3), l.linea(7, 6, 10, 3), l.linea(5, 3, 10, 3)
        l.linea(10, 3, 10, 8), l.linea(7, 11, 10, 8)
        l.texto(11, 9, n)
    return dibuja


def sin_uso(t):  # buttons of commands the program never enables: their number's last figures
    return palabra(t, 5, None, lambda l: l.punteada(2, 2, 13, 13))


def perfil(l, c="w"):  # an I section
    l.llena(3, 3, 12, 4, c), l.llena(7, 5, 8, 10, c), l.llena(3, 11, 12, 12, c)


def cargas(l):
    viga(l, 12)
    for x in (3, 7, 11):
        l.flecha(x, 2, x, 10, "y")


def apoyo(l):
    l.linea(7, 3, 3, 10), l.linea(7, 3, 11, 10), l.linea(3, 10, 11, 10)
    for x in range(2, 13, 3):
        l.linea(x, 13, x + 2, 11)


def rejilla_puntos(l):
    for y in range(3, 14, 3):
        for x in range(3, 14, 3):
            l.pon(x, y)


def malla(l):
    l.caja(2, 2, 13, 13)
    for k in (6, 9):
        l.linea(k, 2, k, 13), l.linea(2, k, 13, k)


def implosionada(l):
    for y in (2, 9):
        for x in (2, 9):
            l.llena(x, y, x + 4, y + 4)


def ojo(l):
    import math
    for k in range(0, 361, 10):
        a = math.radians(k)
        l.pon(round(7.5 + 6 * math.cos(a)), round(7.5 + 3 * math.sin(a)))
    l.circulo(7, 7, 2, "w", True)


def puntero(l):
    l.linea(4, 2, 4, 12), l.linea(4, 2, 11, 9), l.linea(4, 12, 7, 9), l.linea(7, 9, 11, 9)
    l.linea(7, 10, 9, 13)


def calculadora(l):
    l.caja(3, 2, 12, 13), l.llena(5, 4, 10, 5)
    for y in (8, 11):
        for x in (5, 8, 11):
            l.pon(x - 1, y), l.pon(x, y)


def stop(l):
    l.llena(4, 4, 11, 11, "w")


def tijeras(l):
    l.circulo(4, 11, 2), l.circulo(11, 11, 2), l.linea(5, 9, 11, 2), l.linea(10, 9, 4, 2)


def portapapeles(l):
    l.caja(3, 3, 12, 13), l.llena(6, 2, 9, 4)
    for y in (7, 9, 11):
        l.linea(5, y, 10, y)


def copiar(l):
    l.caja(2, 2, 8, 9), l.llena(6, 6, 13, 13), l.llena(7, 7, 12, 12, "h")


def libro(l):
    l.caja(3, 2, 12, 13), l.linea(5, 2, 5, 13)
    l.texto(7, 5, "?")


def bombilla(l):
    l.circulo(7, 6, 4), l.llena(6, 11, 9, 13)


def perfiles(signo):
    def dibuja(l):
        perfil(l)
        if signo == "+":
            l.linea(13, 2, 13, 6), l.linea(11, 4, 14, 4)
        elif signo == "-":
            l.linea(11, 4, 14, 4)
        else:
            l.linea(11, 3, 14, 3), l.linea(11, 5, 14, 5)
    return dibuja


def tamano_diagramas(signo):
    def dibuja(l):
        for x in range(2, 10):
            h = round(5 * (1 - ((x - 5.5) / 4) ** 2))
            l.linea(x, 3, x, 3 + h)
        l.linea(2, 2, 9, 2)
        l.texto(10, 9, signo)
    return dibuja


# The pictogram of each command.
PICTOGRAMAS = {
    # Files, data and help.
    20011: lambda l: (carpeta(l), l.llena(4, 7, 11, 7, "a"), l.llena(4, 9, 11, 9, "a")),
    40073: lambda l: (carpeta(l), l.flecha(7, 11, 7, 6, "a")),
    40145: lambda l: (hoja(l), l.flecha(8, 6, 8, 11, "y")),
    40251: libro,
    40327: lambda l: (l.caja(2, 5, 13, 12), l.llena(5, 3, 9, 4), l.circulo(7, 8, 2)),
    40081: lambda l: (hoja(l), l.texto(6, 7, "D")),
    40092: lambda l: (hoja(l), l.texto(6, 7, "R")),
    4008: lambda l: (hoja(l), l.linea(5, 11, 7, 8), l.linea(7, 8, 9, 10), l.linea(9, 10, 11, 7)),
    40037: lambda l: (l.linea(7, 2, 2, 12), l.linea(8, 2, 13, 12), l.linea(2, 12, 13, 12), l.texto(6, 5, "!")),
    40158: lambda l: (l.circulo(7, 7, 5), l.linea(5, 5, 10, 10), l.linea(10, 5, 5, 10)),
    40159: lambda l: (hoja(l), l.flecha(6, 11, 6, 7, "y"), l.flecha(10, 7, 10, 11, "y")),
    40200: calculadora,
    # Load cases and the analysis.
    40180: palabra("C-"),
    4024: palabra("C1"),
    40206: palabra("C+"),
    40208: lambda l: (l.texto(2, 2, "A"), [l.linea(7, y, 13, y) for y in (3, 7, 11)], l.texto(2, 8, "?")),
    40120: lambda l: (portico(l), l.linea(5, 6, 5, 10, "y"), l.linea(5, 6, 10, 8, "y"), l.linea(5, 10, 10, 8, "y")),
    40191: palabra("DA"),
    40185: palabra("RA"),
    # Model display.
    40335: lambda l: (l.circulo(7, 7, 5), l.texto(6, 5, "I")),
    4025: lambda l: (l.linea(3, 12, 9, 6), l.linea(9, 6, 12, 9), l.linea(12, 9, 6, 15), l.llena(8, 8, 10, 10), l.linea(2, 13, 13, 13)),
    40023: rejilla_puntos,
    40307: portico,
    40155: perfil,
    40168: lambda l: [l.llena(x, y, x + 4 - (y // 3) % 2, y + 1) for y in (2, 5, 8, 11) for x in (2, 7, 12)],
    40125: apoyo,
    40300: cargas,
    40245: ejes,
    40252: lambda l: (l.linea(2, 10, 13, 10), l.flecha(7, 10, 12, 10), l.flecha(7, 10, 7, 3), l.texto(9, 2, "x")),
    4005: nudo_con("1"),
    4003: barra_con("1"),
    4010: nudo_con("a"),
    4009: barra_con("a"),
    4006: cuadro_con("1"),
    4011: cuadro_con("a"),
    4027: lambda l: (l.circulo(7, 7, 5, "w", True), l.llena(5, 5, 6, 6, "s")),
    40237: lambda l: (cubo(l, "n"), l.llena(4, 7, 8, 11), l.linea(4, 6, 6, 4), l.caja(3, 6, 9, 12, "n")),
    40209: lambda l: (l.llena(3, 6, 9, 12), [l.linea(x, 6 - (x - 3) // 2, x, 12 - (x - 3) // 2, "s") for x in range(10, 13)], l.llena(4, 3, 11, 5, "s")),
    40336: palabra("1.5"),
    40250: tira(["r", "y", "v", "u"]),
    40328: tira(["w", "s", "e", "n"]),
    40263: lambda l: (l.linea(2, 7, 5, 7, "r"), l.linea(6, 7, 9, 7, "y"), l.linea(10, 7, 13, 7, "u"), l.linea(2, 8, 5, 8, "r"), l.linea(6, 8, 9, 8, "y"), l.linea(10, 8, 13, 8, "u")),
    40299: lambda l: diagrama(l, False),
    40297: lambda l: diagrama(l, True),
    40319: tamano_diagramas("-"),
    40318: tamano_diagramas("="),
    40320: tamano_diagramas("+"),
    40141: malla,
    40332: implosionada,
    40331: tira(["r", "d", "y", "v"]),
    # View and mouse.
    40102: orbita,
    40106: cruz_flechas,
    40104: lupa,
    40070: lambda l: (l.punteada(2, 2, 13, 13), l.texto(6, 5, "+")),
    40210: flechas_fuera,
    40058: lambda l: (l.linea(7, 2, 2, 7), l.linea(8, 2, 13, 7), l.caja(3, 7, 12, 13), l.llena(6, 10, 8, 13)),
    40032: regenera,
    40290: puntero,
    40264: lambda l: (l.punteada(2, 2, 13, 13), l.llena(5, 5, 10, 10)),
    4014: lambda l: (l.punteada(2, 2, 13, 13), l.linea(5, 5, 10, 10), l.linea(10, 5, 5, 10)),
    40294: ojo,
    20024: vista_iso("4"),
    40311: vista_iso("1"),
    40078: vista("XY", "arriba"),
    40258: vista("XY", "abajo"),
    40079: vista("XZ", "derecha"),
    40259: vista("XZ", "izquierda"),
    40077: vista("YZ", "frente"),
    40257: vista("YZ", "detras"),
    40162: cubo,
    40163: lambda l: (l.linea(2, 12, 7, 3), l.linea(7, 3, 13, 12), l.linea(2, 12, 13, 12)),
    40161: bombilla,
    40069: lambda l: (cubo(l), l.punteada(6, 3, 6, 9)),
    40165: lambda l: (l.caja(2, 2, 9, 9), l.llena(6, 6, 13, 13, "s")),
    40315: perfiles("+"),
    40334: perfiles("="),
    40312: perfiles("-"),
    40244: lambda l: (l.punteada(2, 2, 13, 13), l.texto(6, 5, "?")),
    40261: lambda l: (l.punteada(2, 4, 13, 11), l.llena(11, 10, 13, 12)),
    # Runs and optimisation.
    4001: stop,
    40121: palabra("AG"),
    40118: palabra("AUT", 5, 2),
    40156: palabra("SR"),
    40040: lambda l: (l.caja(2, 7, 8, 13), l.flecha(6, 9, 12, 3)),
    40041: lambda l: (perfil(l), l.flecha(13, 8, 13, 13), l.flecha(13, 7, 13, 2)),
    40039: lambda l: (l.linea(2, 10, 7, 6), l.linea(7, 6, 13, 9), l.linea(2, 13, 7, 9), l.linea(7, 9, 13, 12), l.linea(2, 10, 2, 13), l.linea(13, 9, 13, 12)),
    40153: palabra("VP"),
    40147: sin_uso("47"),
    40148: sin_uso("48"),
    40149: palabra("RT"),
    40150: sin_uso("50"),
    40154: sin_uso("54"),
    40151: sin_uso("51"),
    1355: lambda l: ([l.linea(2 + k, 12 - k, 8 + k, 9 - k) for k in (0, 3, 6)], l.linea(2, 12, 8, 6), l.linea(8, 9, 14, 3)),
    40008: lambda l: (portico(l), l.texto(5, 7, "AG")),
    # Windows.
    20005: lambda l: (ventana(l), l.linea(5, 7, 10, 7), l.linea(5, 7, 5, 11), l.linea(10, 7, 10, 11)),
    4000: mosaico([(7, 2, 7, 13)]),
    4004: mosaico([(2, 7, 13, 7)]),
    4016: mosaico([(7, 2, 7, 13), (2, 7, 13, 7)]),
    4007: mosaico([(2, 7, 13, 7), (7, 7, 7, 13)]),
    4013: mosaico([(7, 2, 7, 13), (2, 7, 7, 7)]),
    4012: lambda l: (l.caja(2, 5, 13, 10), l.llena(3, 6, 4, 9), l.llena(6, 6, 7, 9), l.llena(9, 6, 10, 9)),
    40122: lambda l: (ventana(l), l.caja(4, 7, 7, 10), l.caja(8, 8, 11, 11)),
    40101: lambda l: (ventana(l), l.linea(4, 11, 7, 7), l.linea(7, 7, 9, 9), l.linea(9, 9, 12, 6)),
    40103: lambda l: (ventana(l), [l.linea(4, y, 11, y) for y in (7, 9, 11)]),
    # Results.
    20004: lambda l: (l.circulo(4, 7, 2), [l.linea(8, y, 13, y) for y in (3, 7, 11)]),
    20003: lambda l: (l.linea(2, 4, 5, 11), [l.linea(8, y, 13, y) for y in (3, 7, 11)]),
    40248: lambda l: deformada(l, False),
    40116: lambda l: (deformada(l, False), l.llena(12, 12, 13, 13)),
    40123: lambda l: (l.punteada(3, 4, 12, 12), l.linea(3, 12, 12, 12, "c")),
    40314: lambda l: (l.circulo(5, 9, 2, "w", True), l.flecha(6, 8, 12, 2, "y")),
    40313: lambda l: (l.linea(3, 10, 10, 10), l.linea(6, 7, 3, 10), l.linea(6, 7, 9, 10), l.flecha(12, 14, 12, 3, "y")),
    40131: palabra("N"),
    40126: palabra("Vy"),
    4002: palabra("V"),
    40133: palabra("Vz"),
    40135: palabra("T"),
    40136: palabra("My"),
    40132: palabra("Mz"),
    40167: lambda l: (viga(l, 12), l.texto(2, 3, "s"), l.texto(6, 3, "N")),
    40169: lambda l: (viga(l, 12), l.texto(4, 3, "VM")),
    40219: lambda l: (l.linea(7, 2, 5, 7), l.linea(5, 7, 7, 13), l.flecha(11, 2, 11, 8, "y"), l.linea(9, 13, 13, 13)),
    40140: tension("sx"),
    40138: tension("sy"),
    40142: tension("txy"),
    40143: tension("s1"),
    40139: tension("s2"),
    40220: tension("s3"),
    40144: tension("tM"),
    40146: lambda l: (l.linea(2, 12, 13, 12), l.linea(2, 12, 11, 3), l.texto(8, 7, "a")),
    40249: palabra("U", 5, None, lambda l: l.caja(2, 2, 13, 13)),
    40137: lambda l: (l.caja(2, 9, 6, 13), l.texto(5, 2, "VM")),
    40329: lambda l: (l.circulo(7, 7, 5), l.circulo(7, 7, 3), l.pon(7, 7)),
    # The editor.
    32101: hoja,
    32103: lambda l: (carpeta(l), l.linea(4, 7, 13, 7, "h")),
    32104: disquete,
    32105: lambda l: (disquete(l), [l.pon(x, 11, "h") for x in (5, 7, 9)]),
    32141: lambda l: (hoja(l), l.circulo(7, 8, 2), l.linea(9, 10, 11, 12)),
    32143: lambda l: (l.texto(2, 2, "A"), l.texto(10, 9, "B"), l.flecha(4, 9, 8, 12)),
    32125: portapapeles,
    32123: tijeras,
    32124: copiar,
    32121: lambda l: giro(l, -1),
    32122: lambda l: giro(l, 1),
    # Toolbar 30110, which no program state shows: commands without a handler.
    40246: sin_uso("46"),
    4021: sin_uso("21"),
    4015: sin_uso("15"),
    4022: sin_uso("22"),
    4017: sin_uso("17"),
    4018: sin_uso("18"),
    4019: sin_uso("19"),
    4020: sin_uso("20"),
    4023: sin_uso("23"),
    40179: sin_uso("79"),
    40178: sin_uso("78"),
    40215: sin_uso("215"),
}


def pictograma(orden):
    color = next(c for c, ordenes in GRUPOS.items() if orden in ordenes)
    l = Lienzo(color)
    PICTOGRAMAS[orden](l)
    return ["".join(fila) for fila in l.p]


def barras():
    fuente = (RAIZ / "app" / "recursos_menus.cpp").read_text(encoding="utf-8")
    for nombre, cuerpo in re.findall(r"constexpr auto kBarra(\w+) = std::to_array\(\s*\{([^}]*)\}", fuente):
        yield nombre, [int(x) for x in re.findall(r"\d+", cuerpo) if int(x) != 0]


def main():
    vistos = {}
    for orden in PICTOGRAMAS:
        imagen = tuple(pictograma(orden))
        if imagen in vistos:
            sys.exit(f"los pictogramas de {orden} y {vistos[imagen]} son iguales")
        vistos[imagen] = orden
    for nombre, ordenes in barras():
        filas = [""] * LADO
        for orden in ordenes:
            for k, f in enumerate(pictograma(orden)):
                filas[k] += f
        lineas = [f'"{LADO * len(ordenes)} {LADO} {len(COLORES)} 1"']
        lineas += [f'"{c} c {v}"' for c, v in COLORES.items()]
        lineas += [f'"{f}"' for f in filas]
        texto = f"/* XPM */\nstatic const char* barra_{nombre}[] = {{\n" + ",\n".join(lineas) + "\n};\n"
        (RAIZ / "app" / "recursos" / f"barra_{nombre}.xpm").write_text(texto, encoding="ascii")


if __name__ == "__main__":
    main()
