// The interface: quads in screen pixels, with what the fragment stage needs to draw rounded boxes and text.
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec4 a_accent;
layout(location = 4) in vec4 a_shape;  // rounded box: offset from its centre and its half size, in canvas units
layout(location = 5) in vec4 a_style;  // corner radius and border (units), pixels a unit or an em, and the kind

uniform vec2 u_screen;

out vec2 v_uv;
out vec4 v_color;
out vec4 v_accent;
out vec4 v_shape;
flat out vec4 v_style;

void main() {
    v_uv = a_uv;
    v_color = a_color;
    v_accent = a_accent;
    v_shape = a_shape;
    v_style = a_style;
    gl_Position = vec4(a_position / u_screen * 2.0 - 1.0, 0.0, 1.0);
}
