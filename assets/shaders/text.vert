// Glyphs of world text, drawn from their distance fields, in layers: the outlines first, then the fills over them.
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;  // x: how far the layer reaches out of the glyph's edge, in em
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;  // the layer's colour

uniform mat4 u_model;
uniform mat4 u_viewProjection;

out vec2 v_uv;
out vec4 v_color;
out vec3 v_worldPosition;
flat out float v_widen;

void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    v_worldPosition = world.xyz;
    v_uv = a_uv;
    v_color = a_color;
    v_widen = a_normal.x;
    gl_Position = u_viewProjection * world;
}
