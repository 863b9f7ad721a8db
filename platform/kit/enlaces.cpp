// platform/kit/enlaces.cpp: the C functions of the drawing libraries (OpenGL, GLU, EGL, FreeType, libpng,
// libjpeg) as the kit, the 3-D view, the graphs and the tests call them, without linking those libraries.
// Each function is a jump through a slot of its own. A slot starts at sin_enlace, which does nothing and
// returns 0 (null, false): OpenGL's behaviour without a current context, which no drawing has before the
// module is loaded. Loading the module (modulo.cpp) points every slot at the library's function, found
// through the module, which links the libraries. A function called here that is not in the list is an
// undefined reference at the link: add it to the list.
#include <dlfcn.h>

#include "platform/kit/modulo.h"

// The functions, by library.
// clang-format off
#define KIT_FUNCIONES_ENLAZADAS(X) \
    /* OpenGL */                                                                                             \
    X(glBegin) X(glBitmap) X(glBlendFunc) X(glCallList) X(glCallLists) X(glClear) X(glClearColor)            \
    X(glClearDepth) X(glColor3f) X(glColor3ub) X(glColor4f) X(glColorMask) X(glColorMaterial)                \
    X(glCopyPixels) X(glDeleteLists) X(glDepthFunc) X(glDepthMask) X(glDepthRange) X(glDisable)              \
    X(glDrawBuffer) X(glEnable) X(glEnd) X(glEndList) X(glFeedbackBuffer) X(glFinish) X(glFlush)             \
    X(glGenLists) X(glGetDoublev) X(glGetFloatv) X(glGetIntegerv) X(glGetString) X(glInitNames)              \
    X(glIsEnabled) X(glIsList) X(glLightfv) X(glLineStipple) X(glLineWidth) X(glListBase) X(glLoadIdentity)  \
    X(glLoadMatrixd) X(glLoadName) X(glLogicOp) X(glMaterialf) X(glMatrixMode) X(glMultMatrixd)              \
    X(glMultMatrixf) X(glNewList) X(glNormal3d) X(glNormal3f) X(glNormal3fv) X(glOrtho) X(glPixelStorei)     \
    X(glPixelZoom) X(glPointSize) X(glPolygonMode) X(glPolygonOffset) X(glPopAttrib) X(glPopMatrix)          \
    X(glPushAttrib) X(glPushMatrix) X(glPushName) X(glRasterPos2f) X(glRasterPos2i) X(glRasterPos3f)         \
    X(glReadBuffer) X(glReadPixels) X(glRectf) X(glRenderMode) X(glRotated) X(glRotatef) X(glScaled)         \
    X(glScalef) X(glScissor) X(glSelectBuffer) X(glShadeModel) X(glTranslated) X(glTranslatef) X(glVertex2f) \
    X(glVertex3d) X(glVertex3dv) X(glVertex3f) X(glVertex3fv) X(glViewport)                                  \
    /* GLU */                                                                                                \
    X(gluCylinder) X(gluDeleteQuadric) X(gluDeleteTess) X(gluDisk) X(gluNewQuadric) X(gluNewTess)            \
    X(gluPerspective) X(gluPickMatrix) X(gluProject) X(gluQuadricDrawStyle) X(gluQuadricOrientation)         \
    X(gluSphere) X(gluTessBeginContour) X(gluTessBeginPolygon) X(gluTessCallback) X(gluTessEndContour)       \
    X(gluTessEndPolygon) X(gluTessProperty) X(gluTessVertex)                                                 \
    /* EGL */                                                                                                \
    X(eglBindAPI) X(eglChooseConfig) X(eglCreateContext) X(eglCreatePbufferSurface) X(eglDestroyContext)     \
    X(eglDestroySurface) X(eglGetProcAddress) X(eglInitialize) X(eglMakeCurrent) X(eglQueryString)           \
    X(eglReleaseThread)                                                                                      \
    /* FreeType */                                                                                           \
    X(FT_Done_Face) X(FT_Done_FreeType) X(FT_Get_Char_Index) X(FT_Init_FreeType) X(FT_Load_Char)             \
    X(FT_Load_Glyph) X(FT_New_Face) X(FT_Outline_Decompose) X(FT_Set_Char_Size) X(FT_Set_Pixel_Sizes)        \
    X(FT_Set_Transform)                                                                                      \
    /* libpng */                                                                                             \
    X(png_image_begin_read_from_file) X(png_image_finish_read) X(png_image_free) X(png_image_write_to_file)  \
    /* libjpeg */                                                                                            \
    X(jpeg_CreateCompress) X(jpeg_CreateDecompress) X(jpeg_destroy_compress) X(jpeg_destroy_decompress)      \
    X(jpeg_finish_compress) X(jpeg_finish_decompress) X(jpeg_read_header) X(jpeg_read_scanlines)             \
    X(jpeg_set_defaults) X(jpeg_set_quality) X(jpeg_start_compress) X(jpeg_start_decompress)                 \
    X(jpeg_std_error) X(jpeg_stdio_dest) X(jpeg_stdio_src) X(jpeg_write_scanlines)
// clang-format on

extern "C" {

using KitFuncion = void (*)();

// The slot's value before the module is bound: nothing done, 0 returned (below, with the jumps).
__attribute__((visibility("hidden"))) void kit_sin_enlace();

#define KIT_RANURA(nombre) \
    __attribute__((visibility("hidden"))) KitFuncion kit_enlace_##nombre = kit_sin_enlace;
KIT_FUNCIONES_ENLAZADAS(KIT_RANURA)
#undef KIT_RANURA
}

// The functions themselves, each a jump through its slot: hidden, so that a library that calls the same name
// (FLTK's OpenGL windows, GLU) never reaches them and the program exports none of them.
#if defined(__x86_64__)
#define KIT_SALTO(nombre)                                                            \
    ".globl " #nombre "\n.hidden " #nombre "\n.type " #nombre ",%function\n" #nombre \
    ":\n\tjmp *kit_enlace_" #nombre "(%rip)\n.size " #nombre ",.-" #nombre "\n"
#define KIT_SIN_ENLACE "\txorl %eax, %eax\n\tpxor %xmm0, %xmm0\n\tret\n"
#elif defined(__aarch64__)
#define KIT_SALTO(nombre)                                                               \
    ".globl " #nombre "\n.hidden " #nombre "\n.type " #nombre ",%function\n" #nombre    \
    ":\n\tadrp x16, kit_enlace_" #nombre "\n\tldr x16, [x16, :lo12:kit_enlace_" #nombre \
    "]\n\tbr x16\n.size " #nombre ",.-" #nombre "\n"
#define KIT_SIN_ENLACE "\tmov x0, #0\n\tmovi d0, #0\n\tret\n"
#else
#error "enlaces.cpp: los saltos a las bibliotecas de dibujo no están escritos para esta arquitectura"
#endif
asm(".pushsection .text\n"
    ".globl kit_sin_enlace\n.hidden kit_sin_enlace\n.type "
    "kit_sin_enlace,%function\nkit_sin_enlace:\n" KIT_SIN_ENLACE
    ".size kit_sin_enlace,.-kit_sin_enlace\n" KIT_FUNCIONES_ENLAZADAS(KIT_SALTO) ".popsection\n");
#undef KIT_SALTO
#undef KIT_SIN_ENLACE

namespace kit::detalle {

namespace {

struct Enlace {
    const char* nombre;
    KitFuncion* ranura;
};
#define KIT_ENLACE(nombre) Enlace{#nombre, &kit_enlace_##nombre},
constexpr Enlace kEnlaces[] = {KIT_FUNCIONES_ENLAZADAS(KIT_ENLACE)};
#undef KIT_ENLACE

}  // namespace

// enlaza_funciones = ENLAZA FUNCIONES: every slot to its function as the module's libraries define it (a
// name none defines keeps sin_enlace).
void enlaza_funciones(void* modulo) {
    for (const Enlace& e : kEnlaces)
        if (void* const f = dlsym(modulo, e.nombre); f != nullptr)
            *e.ranura = reinterpret_cast<KitFuncion>(f);
}

}  // namespace kit::detalle
