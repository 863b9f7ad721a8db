"""Section properties of rolled and hollow steel sections from their nominal dimensions.

The outline of a section is a polygon whose corners may carry a radius (root fillets, toe radii, the
corners of hollow sections); the arcs are replaced by fine chords and the area, first and second
moments are integrated exactly over the polygon (Green's theorem). Lengths in mm, results in mm powers.
"""
import math

ARCO = 720  # chords per quarter circle: relative error of an arc's area below 1e-6


def _resta(p, q):
    return (p[0] - q[0], p[1] - q[1])


def _unitario(v):
    n = math.hypot(v[0], v[1])
    return (v[0] / n, v[1] / n)


def redondea_esquinas(vertices):
    """Points of a closed outline given as (y, z, radius) corners; radius 0 keeps a sharp corner."""
    puntos = []
    n = len(vertices)
    for i, (y, z, r) in enumerate(vertices):
        if r <= 0:
            puntos.append((y, z))
            continue
        p = (y, z)
        anterior = vertices[i - 1][:2]
        siguiente = vertices[(i + 1) % n][:2]
        d1 = _unitario(_resta(anterior, p))  # towards the previous corner
        d2 = _unitario(_resta(siguiente, p))  # towards the next corner
        theta = math.acos(max(-1.0, min(1.0, d1[0] * d2[0] + d1[1] * d2[1])))
        tangente = r / math.tan(theta / 2)
        t1 = (p[0] + d1[0] * tangente, p[1] + d1[1] * tangente)
        t2 = (p[0] + d2[0] * tangente, p[1] + d2[1] * tangente)
        bis = _unitario((d1[0] + d2[0], d1[1] + d2[1]))
        distancia = r / math.sin(theta / 2)
        c = (p[0] + bis[0] * distancia, p[1] + bis[1] * distancia)
        a1 = math.atan2(t1[1] - c[1], t1[0] - c[0])
        a2 = math.atan2(t2[1] - c[1], t2[0] - c[0])
        barrido = a2 - a1
        while barrido > math.pi:
            barrido -= 2 * math.pi
        while barrido < -math.pi:
            barrido += 2 * math.pi
        pasos = max(4, int(abs(barrido) / (math.pi / 2) * ARCO))
        for k in range(pasos + 1):
            a = a1 + barrido * k / pasos
            puntos.append((c[0] + r * math.cos(a), c[1] + r * math.sin(a)))
    return puntos


class Momentos:
    """Area, first moments and second moments about the reference axes of an outline (or of a sum)."""

    def __init__(self, A=0.0, Sy=0.0, Sz=0.0, Iyy=0.0, Izz=0.0, Iyz=0.0):
        # Sy = integral of z, Sz = integral of y; Iyy = integral of z^2, Izz = of y^2, Iyz = of y z
        self.A, self.Sy, self.Sz, self.Iyy, self.Izz, self.Iyz = A, Sy, Sz, Iyy, Izz, Iyz

    def __sub__(self, o):
        return Momentos(self.A - o.A, self.Sy - o.Sy, self.Sz - o.Sz, self.Iyy - o.Iyy, self.Izz - o.Izz,
                        self.Iyz - o.Iyz)

    def centroide(self):
        return self.Sz / self.A, self.Sy / self.A

    def centrales(self):
        """Second moments about the centroidal axes parallel to the reference axes: Iy, Iz, Iyz."""
        yc, zc = self.centroide()
        return (self.Iyy - self.A * zc * zc, self.Izz - self.A * yc * yc, self.Iyz - self.A * yc * zc)


def momentos(puntos):
    """Moments of a closed polygon; the sign of the orientation is removed."""
    A = Sy = Sz = Iyy = Izz = Iyz = 0.0
    n = len(puntos)
    for i in range(n):
        y0, z0 = puntos[i]
        y1, z1 = puntos[(i + 1) % n]
        c = y0 * z1 - y1 * z0
        A += c
        Sz += (y0 + y1) * c
        Sy += (z0 + z1) * c
        Izz += (y0 * y0 + y0 * y1 + y1 * y1) * c
        Iyy += (z0 * z0 + z0 * z1 + z1 * z1) * c
        Iyz += (y0 * z1 + 2 * y0 * z0 + 2 * y1 * z1 + y1 * z0) * c
    s = 1.0 if A > 0 else -1.0
    return Momentos(s * A / 2, s * Sy / 6, s * Sz / 6, s * Iyy / 12, s * Izz / 12, s * Iyz / 24)


# --- Outlines --------------------------------------------------------------------------------------

def contorno_i(h, b, tw, tf, r):
    """I or H section with parallel flanges, origin at the centre."""
    return redondea_esquinas([
        (b / 2, -h / 2, 0), (b / 2, -h / 2 + tf, 0), (tw / 2, -h / 2 + tf, r), (tw / 2, h / 2 - tf, r),
        (b / 2, h / 2 - tf, 0), (b / 2, h / 2, 0), (-b / 2, h / 2, 0), (-b / 2, h / 2 - tf, 0),
        (-tw / 2, h / 2 - tf, r), (-tw / 2, -h / 2 + tf, r), (-b / 2, -h / 2 + tf, 0), (-b / 2, -h / 2, 0)])


def cara_inclinada(h, tf, y_t, pendiente):
    """Inner face of an upper tapered flange: z(y), thickness tf at y_t, thinner towards the tip."""
    return lambda y: h / 2 - tf + pendiente * (y - y_t)


def contorno_ipn(h, b, tw, tf, r1, r2, pendiente=0.14):
    """I section with tapered flanges (thickness tf at b/4 from the flange tip), origin at the centre."""
    zi = cara_inclinada(h, tf, b / 4, pendiente)
    raiz, punta = zi(tw / 2), zi(b / 2)
    return redondea_esquinas([
        (b / 2, -h / 2, 0), (b / 2, -punta, r2), (tw / 2, -raiz, r1), (tw / 2, raiz, r1), (b / 2, punta, r2),
        (b / 2, h / 2, 0), (-b / 2, h / 2, 0), (-b / 2, punta, r2), (-tw / 2, raiz, r1), (-tw / 2, -raiz, r1),
        (-b / 2, -punta, r2), (-b / 2, -h / 2, 0)])


def contorno_upn(h, b, tw, tf, r1, r2, pendiente):
    """Channel with tapered flanges (thickness tf at b/2 from the flange tip), back of the web on y = 0,
    origin at mid-depth."""
    zi = cara_inclinada(h, tf, b / 2, pendiente)
    raiz, punta = zi(tw), zi(b)
    return redondea_esquinas([
        (0, -h / 2, 0), (b, -h / 2, 0), (b, -punta, r2), (tw, -raiz, r1), (tw, raiz, r1), (b, punta, r2),
        (b, h / 2, 0), (0, h / 2, 0)])


def contorno_angular(h, b, t, r1, r2):
    """Angle with its outer corner at the origin: leg h along z, leg b along y, thickness t."""
    return redondea_esquinas([(0, 0, 0), (b, 0, 0), (b, t, r2), (t, t, r1), (t, h, r2), (0, h, 0)])


def contorno_rectangulo(h, b, r):
    """Rectangle b x h centred at the origin with rounded corners of radius r."""
    return redondea_esquinas([(b / 2, -h / 2, r), (b / 2, h / 2, r), (-b / 2, h / 2, r), (-b / 2, -h / 2, r)])


def mitad_superior(puntos):
    """The part of a closed outline symmetric about z = 0 that lies above z = 0 (a T cut from an I)."""
    cortado = []
    n = len(puntos)
    for i in range(n):
        p, q = puntos[i], puntos[(i + 1) % n]
        if p[1] >= 0:
            cortado.append(p)
        if (p[1] >= 0) != (q[1] >= 0):
            t = p[1] / (p[1] - q[1])
            cortado.append((p[0] + t * (q[0] - p[0]), 0.0))
    return cortado


# --- Torsion constants ------------------------------------------------------------------------------

def torsion_i(h, b, tw, tf, r):
    """St Venant constant of a rolled I with root fillets (the formula of the European product tables)."""
    alfa = 0.145 + 0.1 * r / tf
    D = ((r + tw / 2) ** 2 + (r + tf) ** 2 - r * r) / (2 * r + tf)
    return (2.0 / 3.0 * (b - 0.63 * tf) * tf ** 3 + (h - 2 * tf) * tw ** 3 / 3.0
            + 2 * (tw / tf) * alfa * D ** 4)


def torsion_abierta(tramos):
    """Thin-walled open section: sum of l t^3 / 3 over its (length, thickness) plates."""
    return sum(l * t ** 3 / 3.0 for l, t in tramos)


def torsion_rectangular_hueca(h, b, t, ro, ri):
    """Hollow rectangle (formula of the hollow-section product standards)."""
    rc = (ro + ri) / 2
    perimetro = 2 * ((b - t) + (h - t)) - 2 * rc * (4 - math.pi)
    area = (b - t) * (h - t) - rc * rc * (4 - math.pi)
    K = 2 * area * t / perimetro
    return t ** 3 * perimetro / 3 + 2 * K * area
