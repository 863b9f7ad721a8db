#!/usr/bin/env python3
"""Writes the profile catalogues of the installation (installation/Perfiles/*.PER).

Dimensions are the nominal ones of the European product standards (see installation/Perfiles/README.md);
the section properties are computed from them (geometria.py) and rounded to four significant figures,
as the product tables print them. Run from anywhere: python3 scripts/catalogos/genera_catalogos.py
"""
import math
import os
import sys

from geometria import (contorno_angular, contorno_i, contorno_ipn, contorno_rectangulo, contorno_upn,
                       cara_inclinada, mitad_superior, momentos, torsion_abierta, torsion_i,
                       torsion_rectangular_hueca)

RAIZ = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
PERFILES = os.path.join(RAIZ, "installation", "Perfiles")
DENSIDAD = 7850.0  # kg/m3 of steel: the weight per metre of the product tables (kg/m = kp/m)
MAX_LINEA = 100    # the catalogue reader keeps the first 100 characters of a line

UNIDADES = {"h": "mm", "b": "mm", "e": "mm", "e1": "mm", "e2": "mm", "r": "mm", "h1": "mm", "De": "mm",
            "et": "mm", "ez": "cm", "A": "cm2", "Ay": "cm2", "Az": "cm2", "It": "cm4", "Iy": "cm4",
            "Iz": "cm4", "Im": "cm4", "In": "cm4", "Wy": "cm3", "Wz": "cm3", "ry": "cm", "rz": "cm",
            "rm": "cm", "rn": "cm", "p": "kp/m", "d": "mm"}


def cifra(v):
    """A value rounded to four significant figures, written without exponent."""
    if v == 0:
        return "0"
    decimales = 3 - int(math.floor(math.log10(abs(v))))
    v = round(v, decimales)
    if decimales <= 0:
        return str(int(round(v)))
    return f"{v:.{decimales}f}".rstrip("0").rstrip(".")


def cota(v):
    """A dimension in mm as the tables give it (at most one decimal)."""
    return f"{v:.1f}".rstrip("0").rstrip(".")


# --- Rows of each family: dict identifier -> value (dimensions in mm, properties in mm powers) --------

def fila_doble_t(h, b, tw, tf, r):
    """Rolled I or H with parallel flanges."""
    m = momentos(contorno_i(h, b, tw, tf, r))
    iy, iz, _ = m.centrales()
    A = m.A
    return {"h": h, "b": b, "e": tw, "e1": tf, "r": r, "h1": h - 2 * tf - 2 * r, "A": A, "Ay": 2 * b * tf,
            "Az": A - 2 * b * tf + (tw + 2 * r) * tf, "It": torsion_i(h, b, tw, tf, r), "Iy": iy,
            "Wy": iy / (h / 2), "Iz": iz, "Wz": iz / (b / 2), "ry": math.sqrt(iy / A),
            "rz": math.sqrt(iz / A), "p": A}


def torsion_alas_inclinadas(h, b, tw, tf, r1, pendiente, y_t, y0, y1, alas):
    """Thin-walled torsion constant of tapered flanges (integrated over the outstands) and the web, with
    the junction term of the rolled-I formula for I sections (alas = 4 outstands) and none for channels."""
    zi = cara_inclinada(h, tf, y_t, pendiente)
    n = 400
    ala = sum((h / 2 - zi(y0 + (k + 0.5) * (y1 - y0) / n)) ** 3 for k in range(n)) * (y1 - y0) / n / 3
    punta = h / 2 - zi(y1)
    It = alas * (ala - 0.105 * punta ** 4) + torsion_abierta([(h - 2 * tf, tw)])
    if alas == 4:
        raiz = h / 2 - zi(y0)
        alfa = 0.145 + 0.1 * r1 / raiz
        D = ((r1 + tw / 2) ** 2 + (r1 + raiz) ** 2 - r1 * r1) / (2 * r1 + raiz)
        It += 2 * (tw / raiz) * alfa * D ** 4
    return It


def alma_recta(h, b, tw, tf, r1):
    """Straight height of the web of an IPN between the tangent points of its root fillets."""
    zi = cara_inclinada(h, tf, b / 4, 0.14)
    theta = math.pi / 2 + math.atan(0.14)  # between the web (downwards) and the flange's inner face
    return 2 * (zi(tw / 2) - r1 / math.tan(theta / 2))


def fila_ipn(h, b, tw, tf, r1, r2):
    """I with flanges tapered at 14 %."""
    m = momentos(contorno_ipn(h, b, tw, tf, r1, r2))
    iy, iz, _ = m.centrales()
    A = m.A
    e2 = tf - 0.14 * b / 4  # thickness at the flange tip
    return {"h": h, "b": b, "e": tw, "e1": tf, "e2": e2, "r": r1, "h1": alma_recta(h, b, tw, tf, r1),
            "A": A, "Ay": 2 * b * tf, "Az": A - 2 * b * tf + (tw + 2 * r1) * tf,
            "It": torsion_alas_inclinadas(h, b, tw, tf, r1, 0.14, b / 4, tw / 2, b / 2, 4), "Iy": iy,
            "Wy": iy / (h / 2), "Iz": iz, "Wz": iz / (b / 2), "ry": math.sqrt(iy / A), "rz": math.sqrt(iz / A),
            "p": A}


def fila_upn(h, b, tw, tf, r1, r2):
    """Channel with flanges tapered at 8 % (h <= 300) or 5 % (h > 300)."""
    pendiente = 0.08 if h <= 300 else 0.05
    m = momentos(contorno_upn(h, b, tw, tf, r1, r2, pendiente))
    iy, iz, _ = m.centrales()
    A = m.A
    ey, _ = m.centroide()
    return {"h": h, "b": b, "e": tw, "e1": tf, "e2": tf - pendiente * b / 2, "r": r1, "A": A,
            "Ay": 2 * b * tf, "Az": A - 2 * b * tf + (tw + r1) * tf,
            "It": torsion_alas_inclinadas(h, b, tw, tf, r1, pendiente, b / 2, tw, b, 2), "Iy": iy,
            "Wy": iy / (h / 2), "Iz": iz, "Wz": iz / (b - ey), "ry": math.sqrt(iy / A), "rz": math.sqrt(iz / A),
            "ez": ey, "p": A}


def fila_angular(h, b, t, r1):
    """Angle (toe radius r1 / 2): Iy, Iz about the centroidal axes parallel to the legs, Im, In principal."""
    m = momentos(contorno_angular(h, b, t, r1, r1 / 2))
    iy, iz, iyz = m.centrales()
    A = m.A
    ey, ez = m.centroide()
    c, d = (iy + iz) / 2, math.hypot((iy - iz) / 2, iyz)
    im, in_ = c + d, c - d
    return {"b": b, "h": h, "e": t, "r": r1, "A": A, "It": torsion_abierta([(h + b - t, t)]), "Iy": iy,
            "Iz": iz, "Im": im, "In": in_, "Wy": iy / (h - ez), "Wz": iz / (b - ey), "ry": math.sqrt(iy / A),
            "rz": math.sqrt(iz / A), "rm": math.sqrt(im / A), "rn": math.sqrt(in_ / A), "ez": ez, "p": A,
            "d": tornillo_ala(b)}


def fila_media(contorno, h, b, tw, tf, r, padre, e2=None):
    """T cut at mid-depth from an I (half profile): properties of the upper half of its outline;
    h, h1 and the shear areas and torsion constant are those of the half."""
    m = momentos(mitad_superior(contorno))
    iy, iz, _ = m.centrales()
    A = m.A
    _, zc = m.centroide()
    fila = {"h": h / 2, "b": b, "e": tw, "e1": tf, "r": r, "h1": padre["h1"] / 2, "A": A,
            "Ay": padre["Ay"] / 2, "Az": padre["Az"] / 2, "It": padre["It"] / 2, "Iy": iy,
            "Wy": iy / max(zc, h / 2 - zc), "Iz": iz, "Wz": iz / (b / 2), "ry": math.sqrt(iy / A),
            "rz": math.sqrt(iz / A), "ez": h / 2 - zc, "p": A}
    if e2 is not None:
        fila["e2"] = e2
    return fila


def fila_ipn_cajon(ipn):
    """Two IPN side by side with their flange tips welded together (a box): y across both."""
    h, b, tw, tf = ipn["h"], ipn["b"], ipn["e"], ipn["e1"]
    A = 2 * ipn["A"]
    iy = 2 * ipn["Iy"]
    iz = 2 * (ipn["Iz"] + ipn["A"] * (b / 2) ** 2)
    celda = b * (h - tf)  # Bredt: the cell between the web and flange mid-lines
    It = 4 * celda ** 2 / (2 * (h - tf) / tw + 2 * b / tf)
    return {"h": h, "b": b, "e": tw, "e1": tf, "e2": ipn["e2"], "r": ipn["r"], "h1": ipn["h1"], "A": A,
            "Ay": 2 * ipn["Ay"], "Az": 2 * ipn["Az"], "It": It, "Iy": iy, "Wy": iy / (h / 2), "Iz": iz,
            "Wz": iz / b, "ry": math.sqrt(iy / A), "rz": math.sqrt(iz / A), "p": A}


def fila_circular(D, t):
    """Circular hollow section."""
    A = math.pi * t * (D - t)
    I = math.pi / 64 * (D ** 4 - (D - 2 * t) ** 4)
    return {"De": D, "et": t, "A": A, "It": 2 * I, "Iy": I, "Wy": I / (D / 2), "ry": math.sqrt(I / A), "p": A}


def fila_rectangular(h, b, t):
    """Rectangular or square hollow section, corner radii 1.5 t outside and t inside."""
    m = momentos(contorno_rectangulo(h, b, 1.5 * t)) - momentos(contorno_rectangulo(h - 2 * t, b - 2 * t, t))
    iy, iz, _ = m.centrales()
    A = m.A
    return {"h": h, "b": b, "e": t, "A": A, "Ay": A * b / (b + h), "Az": A * h / (b + h),
            "It": torsion_rectangular_hueca(h, b, t, 1.5 * t, t), "Iy": iy, "Wy": iy / (h / 2), "Iz": iz,
            "Wz": iz / (b / 2), "ry": math.sqrt(iy / A), "rz": math.sqrt(iz / A), "p": A}


# --- Dimension tables (mm) ---------------------------------------------------------------------------

# IPE (EN 10365, formerly DIN 1025-5 / Euronorm 19-57): h, b, tw, tf, r
IPE = [(80, 46, 3.8, 5.2, 5), (100, 55, 4.1, 5.7, 7), (120, 64, 4.4, 6.3, 7), (140, 73, 4.7, 6.9, 7),
       (160, 82, 5.0, 7.4, 9), (180, 91, 5.3, 8.0, 9), (200, 100, 5.6, 8.5, 12), (220, 110, 5.9, 9.2, 12),
       (240, 120, 6.2, 9.8, 15), (270, 135, 6.6, 10.2, 15), (300, 150, 7.1, 10.7, 15),
       (330, 160, 7.5, 11.5, 18), (360, 170, 8.0, 12.7, 18), (400, 180, 8.6, 13.5, 21),
       (450, 190, 9.4, 14.6, 21), (500, 200, 10.2, 16.0, 21), (550, 210, 11.1, 17.2, 24),
       (600, 220, 12.0, 19.0, 24)]
IPE_NOMINAL = [80, 100, 120, 140, 160, 180, 200, 220, 240, 270, 300, 330, 360, 400, 450, 500, 550, 600]

# HEA, HEB, HEM (EN 10365, formerly DIN 1025-3, -2, -4 / Euronorm 53-62): series, h, b, tw, tf, r
SERIE_HE = [100, 120, 140, 160, 180, 200, 220, 240, 260, 280, 300, 320, 340, 360, 400, 450, 500, 550, 600,
            650, 700, 800, 900, 1000]
HEA = [(96, 100, 5, 8, 12), (114, 120, 5, 8, 12), (133, 140, 5.5, 8.5, 12), (152, 160, 6, 9, 15),
       (171, 180, 6, 9.5, 15), (190, 200, 6.5, 10, 18), (210, 220, 7, 11, 18), (230, 240, 7.5, 12, 21),
       (250, 260, 7.5, 12.5, 24), (270, 280, 8, 13, 24), (290, 300, 8.5, 14, 27), (310, 300, 9, 15.5, 27),
       (330, 300, 9.5, 16.5, 27), (350, 300, 10, 17.5, 27), (390, 300, 11, 19, 27), (440, 300, 11.5, 21, 27),
       (490, 300, 12, 23, 27), (540, 300, 12.5, 24, 27), (590, 300, 13, 25, 27), (640, 300, 13.5, 26, 27),
       (690, 300, 14.5, 27, 27), (790, 300, 15, 28, 30), (890, 300, 16, 30, 30), (990, 300, 16.5, 31, 30)]
HEB = [(100, 100, 6, 10, 12), (120, 120, 6.5, 11, 12), (140, 140, 7, 12, 12), (160, 160, 8, 13, 15),
       (180, 180, 8.5, 14, 15), (200, 200, 9, 15, 18), (220, 220, 9.5, 16, 18), (240, 240, 10, 17, 21),
       (260, 260, 10, 17.5, 24), (280, 280, 10.5, 18, 24), (300, 300, 11, 19, 27), (320, 300, 11.5, 20.5, 27),
       (340, 300, 12, 21.5, 27), (360, 300, 12.5, 22.5, 27), (400, 300, 13.5, 24, 27), (450, 300, 14, 26, 27),
       (500, 300, 14.5, 28, 27), (550, 300, 15, 29, 27), (600, 300, 15.5, 30, 27), (650, 300, 16, 31, 27),
       (700, 300, 17, 32, 27), (800, 300, 17.5, 33, 30), (900, 300, 18.5, 35, 30), (1000, 300, 19, 36, 30)]
HEM = [(120, 106, 12, 20, 12), (140, 126, 12.5, 21, 12), (160, 146, 13, 22, 12), (180, 166, 14, 23, 15),
       (200, 186, 14.5, 24, 15), (220, 206, 15, 25, 18), (240, 226, 15.5, 26, 18), (270, 248, 18, 32, 21),
       (290, 268, 18, 32.5, 24), (310, 288, 18.5, 33, 24), (340, 310, 21, 39, 27), (359, 309, 21, 40, 27),
       (377, 309, 21, 40, 27), (395, 308, 21, 40, 27), (432, 307, 21, 40, 27), (478, 307, 21, 40, 27),
       (524, 306, 21, 40, 27), (572, 306, 21, 40, 27), (620, 305, 21, 40, 27), (668, 305, 21, 40, 27),
       (716, 304, 21, 40, 27), (814, 303, 21, 40, 30), (910, 302, 21, 40, 30), (1008, 302, 21, 40, 30)]

# IPN (DIN 1025-1): h, b, tw, tf (at b/4 from the tip), r1 = tw, r2 = 0.6 tw
IPN = [(80, 42, 3.9, 5.9, 3.9, 2.3), (100, 50, 4.5, 6.8, 4.5, 2.7), (120, 58, 5.1, 7.7, 5.1, 3.1),
       (140, 66, 5.7, 8.6, 5.7, 3.4), (160, 74, 6.3, 9.5, 6.3, 3.8), (180, 82, 6.9, 10.4, 6.9, 4.1),
       (200, 90, 7.5, 11.3, 7.5, 4.5), (220, 98, 8.1, 12.2, 8.1, 4.9), (240, 106, 8.7, 13.1, 8.7, 5.2),
       (260, 113, 9.4, 14.1, 9.4, 5.6), (280, 119, 10.1, 15.2, 10.1, 6.1), (300, 125, 10.8, 16.2, 10.8, 6.5),
       (320, 131, 11.5, 17.3, 11.5, 6.9), (340, 137, 12.2, 18.3, 12.2, 7.3), (360, 143, 13.0, 19.5, 13.0, 7.8),
       (380, 149, 13.7, 20.5, 13.7, 8.2), (400, 155, 14.4, 21.6, 14.4, 8.6), (425, 163, 15.3, 23.0, 15.3, 9.2),
       (450, 170, 16.2, 24.3, 16.2, 9.7), (475, 178, 17.1, 25.6, 17.1, 10.3), (500, 185, 18.0, 27.0, 18.0, 10.8),
       (550, 200, 19.0, 30.0, 19.0, 11.9), (600, 215, 21.6, 32.4, 21.6, 13.0)]

# UPN (DIN 1026-1): h, b, tw, tf (at b/2 from the tip), r1 = tf, r2 = tf / 2
UPN = [(80, 45, 6, 8, 8, 4), (100, 50, 6, 8.5, 8.5, 4.5), (120, 55, 7, 9, 9, 4.5), (140, 60, 7, 10, 10, 5),
       (160, 65, 7.5, 10.5, 10.5, 5.5), (180, 70, 8, 11, 11, 5.5), (200, 75, 8.5, 11.5, 11.5, 6),
       (220, 80, 9, 12.5, 12.5, 6.5), (240, 85, 9.5, 13, 13, 6.5), (260, 90, 10, 14, 14, 7),
       (280, 95, 10, 15, 15, 7.5), (300, 100, 10, 16, 16, 8), (320, 100, 14, 17.5, 17.5, 8.75),
       (350, 100, 14, 16, 16, 8), (380, 102, 13.5, 16, 16, 8), (400, 110, 14, 18, 18, 9)]

# Equal-leg angles (EN 10056-1): leg, root radius r1 (toe radius r1 / 2), thicknesses
ANGULARES_IGUALES = [(20, 3.5, [3]), (25, 3.5, [3, 4]), (30, 5, [3, 4]), (35, 5, [4]), (40, 6, [4, 5]),
                     (50, 7, [4, 5, 6]), (60, 8, [5, 6, 8]), (65, 9, [7]), (70, 9, [6, 7]), (75, 9, [6, 8]),
                     (80, 10, [8, 10]), (90, 11, [7, 8, 9, 10]), (100, 12, [8, 10, 12]), (120, 13, [10, 12]),
                     (130, 14, [12]), (150, 16, [10, 12, 15]), (160, 17, [15]), (180, 18, [16, 18]),
                     (200, 18, [16, 18, 20, 24]), (250, 18, [28])]

# Gauge lines of angle legs (DIN 997): leg width -> largest hole diameter d1 of the leg, mm. The column "d"
# of the angle ranges is the largest bolt of that hole, d1 - 1 mm (the holes of 4.3, 6.4 and 8.4 mm take
# bolts of 4, 6 and 8 mm); an unequal angle takes the value of its short leg b, the leg BPER describes.
AGUJEROS_ALA = {20: 4.3, 25: 6.4, 30: 8.4, 35: 11, 40: 11, 45: 13, 50: 13, 55: 17, 60: 17, 65: 21, 70: 21,
                75: 23, 80: 23, 90: 25, 100: 25, 110: 25, 120: 25, 130: 25, 140: 28, 150: 28, 160: 28,
                180: 28, 200: 28, 250: 28}


def tornillo_ala(b):
    """The largest bolt diameter (mm) that the gauge table allows in a leg of width b."""
    d1 = AGUJEROS_ALA[b]
    return math.floor(d1) if d1 < 10 else d1 - 1


# Unequal-leg angles (EN 10056-1): long leg, short leg, root radius r1 (toe radius r1 / 2), thicknesses
ANGULARES_DESIGUALES = [(40, 25, 4, [4]), (45, 30, 4.5, [4]), (50, 30, 5, [5]), (60, 40, 6, [5, 6]),
                        (65, 50, 6, [5]), (70, 50, 7, [6]), (75, 50, 7, [6, 8]), (80, 40, 7, [6, 8]),
                        (80, 60, 8, [7]), (100, 50, 9, [6, 8]), (100, 65, 10, [7, 8, 10]),
                        (100, 75, 10, [8, 10, 12]), (120, 80, 11, [8, 10, 12]), (125, 75, 11, [8, 10, 12]),
                        (135, 65, 11, [8, 10]), (150, 75, 12, [9, 10, 12, 15]), (150, 90, 12, [10, 12, 15]),
                        (150, 100, 12, [10, 12]), (200, 100, 15, [10, 12, 15]), (200, 150, 15, [12, 15])]

# Circular hollow sections (EN 10210-2): outside diameter, wall thicknesses
CIRCULARES = [(21.3, [2.6, 3.2]), (26.9, [2.6, 3.2]), (33.7, [2.6, 3.2, 4.0]), (42.4, [2.6, 3.2, 4.0]),
              (48.3, [2.6, 3.2, 4.0, 5.0]), (60.3, [2.6, 3.2, 4.0, 5.0]), (76.1, [2.9, 3.2, 4.0, 5.0, 6.3]),
              (88.9, [3.2, 4.0, 5.0, 6.3]), (101.6, [4.0, 5.0, 6.3]), (114.3, [3.6, 4.0, 5.0, 6.3]),
              (139.7, [4.0, 5.0, 6.3, 8.0, 10.0]), (168.3, [4.0, 5.0, 6.3, 8.0, 10.0]),
              (193.7, [5.0, 6.3, 8.0, 10.0]), (219.1, [5.0, 6.3, 8.0, 10.0, 12.5]),
              (244.5, [6.3, 8.0, 10.0, 12.5]), (273.0, [6.3, 8.0, 10.0, 12.5]), (323.9, [6.3, 8.0, 10.0, 12.5]),
              (355.6, [8.0, 10.0, 12.5]), (406.4, [8.0, 10.0, 12.5]), (457.0, [10.0, 12.5]),
              (508.0, [10.0, 12.5])]

# Rectangular hollow sections (EN 10210-2): h, b, wall thicknesses
RECTANGULARES = [(50, 30, [3.2, 4.0, 5.0]), (60, 40, [3.2, 4.0, 5.0]), (80, 40, [3.2, 4.0, 5.0]),
                 (90, 50, [3.6, 5.0]), (100, 50, [4.0, 5.0, 6.3]), (100, 60, [4.0, 5.0, 6.3]),
                 (120, 60, [4.0, 5.0, 6.3]), (120, 80, [5.0, 6.3, 8.0]), (140, 80, [5.0, 6.3, 8.0]),
                 (150, 100, [5.0, 6.3, 8.0, 10.0]), (160, 80, [5.0, 6.3, 8.0]), (180, 100, [6.3, 8.0, 10.0]),
                 (200, 100, [6.3, 8.0, 10.0]), (200, 120, [6.3, 8.0, 10.0]), (250, 150, [6.3, 8.0, 10.0, 12.5]),
                 (300, 200, [8.0, 10.0, 12.5]), (400, 200, [10.0, 12.5, 16.0])]

# Square hollow sections (EN 10210-2): side, wall thicknesses
CUADRADOS = [(40, [3.2, 4.0]), (50, [3.2, 4.0, 5.0]), (60, [3.2, 4.0, 5.0]), (70, [4.0, 5.0]),
             (80, [4.0, 5.0, 6.3]), (90, [4.0, 5.0, 6.3]), (100, [4.0, 5.0, 6.3, 8.0]),
             (120, [5.0, 6.3, 8.0, 10.0]), (140, [5.0, 6.3, 8.0, 10.0]), (150, [5.0, 6.3, 8.0, 10.0]),
             (160, [6.3, 8.0, 10.0]), (180, [6.3, 8.0, 10.0, 12.5]), (200, [6.3, 8.0, 10.0, 12.5]),
             (250, [8.0, 10.0, 12.5]), (300, [10.0, 12.5])]


# --- Columns and relations of each kind of range ------------------------------------------------------

CERO = ["Iyz = 0", "Wx = 0"]
SIMETRICO = ["Im = Iy", "In = Iz", "Wm = Wy", "Wn = Wz", "rm = ry", "rn = rz"]
COLUMNAS_I = ["h", "b", "e", "e1", "r", "h1", "A", "Ay", "Az", "It", "Iy", "Wy", "Iz", "Wz", "ry", "rz", "p"]
RELACIONES_I = CERO + SIMETRICO + ["De = 0", "et = 0", "e2 = 0", "ez = 0"]
COLUMNAS_IPN = ["h", "b", "e", "e1", "e2", "r", "h1", "A", "Ay", "Az", "It", "Iy", "Wy", "Iz", "Wz", "ry", "rz",
                "p"]
RELACIONES_IPN = CERO + SIMETRICO + ["De = 0", "et = 0", "ez = 0"]
COLUMNAS_MIPE = COLUMNAS_I[:-1] + ["ez", "p"]
RELACIONES_MIPE = CERO + SIMETRICO + ["De = 0", "et = 0", "e2 = 0"]
COLUMNAS_MIPN = COLUMNAS_IPN[:-1] + ["ez", "p"]
RELACIONES_MIPN = CERO + SIMETRICO + ["De = 0", "et = 0"]
COLUMNAS_UPN = ["h", "b", "e", "e1", "e2", "r", "A", "Ay", "Az", "It", "Iy", "Wy", "Iz", "Wz", "ry", "rz", "ez",
                "p"]
RELACIONES_UPN = CERO + SIMETRICO + ["De = 0", "et = 0", "h1 = 0"]
COLUMNAS_L = ["b", "h", "e", "r", "A", "It", "Iy", "Iz", "Im", "In", "Wy", "Wz", "ry", "rz", "rm", "rn", "ez", "p",
              "d"]
RELACIONES_L = ["Ay = 0", "Az = 0"] + CERO + ["De = 0", "et = 0", "h1 = 0", "e1 = e", "e2 = 0"]
COLUMNAS_CIRCULAR = ["De", "et", "A", "It", "Iy", "Wy", "ry", "p"]
RELACIONES_CIRCULAR = ["Iz = Iy", "Im = Iy", "In = Iy", "Wz = Wy", "Wm = Wy", "Wn = Wy", "rz = ry", "rm = ry",
                       "rn = ry", "Ay = 0", "Az = 0"] + CERO + ["b = 0", "h = 0", "h1 = 0", "e1 = 0", "e = et",
                                                               "e2 = 0", "ez = 0"]
COLUMNAS_RECTANGULAR = ["h", "b", "e", "A", "Ay", "Az", "It", "Iy", "Wy", "Iz", "Wz", "ry", "rz", "p"]
RELACIONES_RECTANGULAR = CERO + SIMETRICO + ["De = 0", "et = 0", "h1 = 0", "e1 = e", "e2 = 0", "ez = 0"]


def en_unidades(identificador, v):
    """A value of a row (mm powers, or the area for p) in the unit of its column."""
    unidad = UNIDADES[identificador]
    if identificador == "p":
        return v * 1e-6 * DENSIDAD
    return v / {"mm": 1, "cm": 10, "cm2": 1e2, "cm3": 1e3, "cm4": 1e4}[unidad]


def escribe(nombre, comentario, columnas, relaciones, filas):
    """Writes <nombre>.PER: the comment lines, the header in pairs of at most 10 identifiers, the
    relations six to a line and each row over lines of at most 9 values."""
    assert len(columnas) <= 20 and len(relaciones) <= 25 and len(filas) <= 100, nombre
    ancho = 7
    lineas = ["! " + l if l else "!" for l in comentario]
    grupos = [columnas[i:i + 10] for i in range(0, len(columnas), 10)]
    for g, grupo in enumerate(grupos):
        marca = "PERFIL" if g == 0 else ""
        sigue = ["&"] if g + 1 < len(grupos) else []
        lineas.append((f"{marca:<13}" + "".join(f"{c:<{ancho}}" for c in grupo + sigue)).rstrip())
        lineas.append((f"{'':<13}" + "".join(f"{UNIDADES[c]:<{ancho}}" for c in grupo)).rstrip())
    for i in range(0, len(relaciones), 6):
        lineas.append("RELACIONES " + "  ".join(relaciones[i:i + 6]))
    lineas.append("")
    for etiqueta, fila in filas:
        textos = [cota(fila[c]) if UNIDADES[c] == "mm" else cifra(en_unidades(c, fila[c])) for c in columnas]
        trozos = [textos[i:i + 9] for i in range(0, len(textos), 9)]
        for k, trozo in enumerate(trozos):
            cabeza = f"{etiqueta:<13}" if k == 0 else " " * 13
            lineas.append((cabeza + " ".join(f"{t:>8}" for t in trozo)).rstrip())
    for l in lineas:
        assert len(l.encode("utf-8")) <= MAX_LINEA, (nombre, l)
    with open(os.path.join(PERFILES, nombre + ".PER"), "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lineas) + "\n")


def unidades_comentario():
    return ["Dimensiones en mm; A en cm2, I en cm4, W en cm3, radios de giro y ez en cm; p en kp/m (kg/m).",
            "Propiedades calculadas a partir de las dimensiones nominales (redondeo a 4 cifras)."]


def main():
    os.makedirs(PERFILES, exist_ok=True)
    comunes = unidades_comentario()

    filas_ipe = [(f"IPE{n}", fila_doble_t(*d)) for n, d in zip(IPE_NOMINAL, IPE)]
    escribe("IPE", ["IPE - perfiles I de alas paralelas (EN 10365)"] + comunes, COLUMNAS_I, RELACIONES_I, filas_ipe)
    for serie, tabla in (("HEA", HEA), ("HEB", HEB), ("HEM", HEM)):
        filas = [(f"{serie}{n}", fila_doble_t(*d)) for n, d in zip(SERIE_HE, tabla)]
        escribe(serie, [f"{serie} - perfiles H de alas anchas y paralelas (EN 10365)"] + comunes,
                COLUMNAS_I, RELACIONES_I, filas)

    filas_ipn = [(f"IPN{d[0]}", fila_ipn(*d)) for d in IPN]
    escribe("IPN", ["IPN - perfiles I de alas inclinadas al 14 % (DIN 1025-1)"] + comunes +
            ["It: integral de pared delgada de las alas inclinadas y el alma con el termino de union alma-ala."],
            COLUMNAS_IPN, RELACIONES_IPN, filas_ipn)
    escribe("IPNC", ["IPNC - dos IPN (DIN 1025-1) lado a lado, unidos por las puntas de las alas (cajon)",
                     "b, h, e, e1, e2, r, h1: los de un IPN; y horizontal a traves de los dos perfiles;",
                     "It de la celda cerrada (Bredt)."] + comunes,
            COLUMNAS_IPN, RELACIONES_IPN, [(f"IPNC{d[0]}", fila_ipn_cajon(f)) for d, (_, f) in zip(IPN, filas_ipn)])

    filas_mipe = [(f"MIPE{n}", fila_media(contorno_i(*d), *d, padre=f))
                  for n, d, (_, f) in zip(IPE_NOMINAL, IPE, filas_ipe)]
    escribe("MIPE", ["MIPE - medio IPE: T cortada por la mitad del canto de un IPE (EN 10365)",
                     "h y h1: los de la T; ez: distancia del centro de gravedad a la cara exterior del ala;",
                     "Ay, Az, It: la mitad de los del IPE."] + comunes,
            COLUMNAS_MIPE, RELACIONES_MIPE, filas_mipe)
    filas_mipn = [(f"MIPN{d[0]}", fila_media(contorno_ipn(*d), d[0], d[1], d[2], d[3], d[4], padre=f, e2=f["e2"]))
                  for d, (_, f) in zip(IPN, filas_ipn)]
    escribe("MIPN", ["MIPN - medio IPN: T cortada por la mitad del canto de un IPN (DIN 1025-1)",
                     "h y h1: los de la T; ez: distancia del centro de gravedad a la cara exterior del ala;",
                     "Ay, Az, It: la mitad de los del IPN."] + comunes,
            COLUMNAS_MIPN, RELACIONES_MIPN, filas_mipn)

    escribe("UPN", ["UPN - perfiles U de alas inclinadas (DIN 1026-1)",
                    "Iz, Wz respecto al eje z por el centro de gravedad; Wz minimo; ez: distancia del centro",
                    "de gravedad a la cara exterior del alma. It: integral de pared delgada."] + comunes,
            COLUMNAS_UPN, RELACIONES_UPN, [(f"UPN{d[0]}", fila_upn(*d)) for d in UPN])

    filas_l = [(f"{a}.{t}", fila_angular(a, a, t, r)) for a, r, ts in ANGULARES_IGUALES for t in ts]
    nota_l = ["Iy, Iz: ejes por el centro de gravedad paralelos a las alas; Im, In: ejes principales u, v;",
              "ez: distancia del centro de gravedad a la cara exterior del ala; It = (h + b - e) e^3 / 3.",
              "d: diametro maximo de tornillo en el ala b: agujero maximo d1 de DIN 997 menos 1 mm."]
    escribe("L", ["L - angulares de lados iguales (EN 10056-1); etiqueta: lado.espesor en mm"] + nota_l + comunes,
            COLUMNAS_L, RELACIONES_L, filas_l)
    filas_ld = [(f"{h}x{b}x{t}", fila_angular(h, b, t, r)) for h, b, r, ts in ANGULARES_DESIGUALES for t in ts]
    escribe("L_NEW", ["L_NEW - angulares de lados desiguales (EN 10056-1); etiqueta: h x b x espesor en mm",
                      "h: lado mayor (vertical, eje z); b: lado menor (horizontal, eje y)."] + nota_l + comunes,
            COLUMNAS_L, RELACIONES_L, filas_ld)

    filas_c = [(f"{cota(D)}x{t:.1f}", fila_circular(D, t)) for D, ts in CIRCULARES for t in ts]
    for nombre, texto in (("SHC", "SHC - perfiles tubulares circulares acabados en caliente (EN 10210-2)"),
                          ("TUBV", "TUBV - tubos circulares para el diseno discreto: la serie de SHC (EN 10210-2)")):
        escribe(nombre, [texto, "It = 2 I."] + comunes, COLUMNAS_CIRCULAR, RELACIONES_CIRCULAR, filas_c)

    nota_r = ["Radios de esquina 1.5 e exterior y e interior; It segun la formula de la norma;",
              "Az = A h / (b + h), Ay = A b / (b + h)."]
    escribe("SHR", ["SHR - perfiles tubulares rectangulares acabados en caliente (EN 10210-2)"] + nota_r + comunes,
            COLUMNAS_RECTANGULAR, RELACIONES_RECTANGULAR,
            [(f"{h}x{b}x{t:.1f}", fila_rectangular(h, b, t)) for h, b, ts in RECTANGULARES for t in ts])
    escribe("SHRC", ["SHRC - perfiles tubulares cuadrados acabados en caliente (EN 10210-2)"] + nota_r + comunes,
            COLUMNAS_RECTANGULAR, RELACIONES_RECTANGULAR,
            [(f"{a}x{a}x{t:.1f}", fila_rectangular(a, a, t)) for a, ts in CUADRADOS for t in ts])
    return 0


if __name__ == "__main__":
    sys.exit(main())
